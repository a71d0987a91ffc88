// The window in which the user picks what to restore from backup archives.
#pragma once

#include "ui/core/shell.h"

namespace quarn {

// Asks for the archives, and returns when their window has been closed.
void restorebkffile(Shell& shell);

}  // namespace quarn
