// The window that keeps the backup projects and runs them.
#pragma once

#include "ui/core/shell.h"

namespace quarn {

// Returns when the window has been closed.
void backupcompress(Shell& shell);

}  // namespace quarn
