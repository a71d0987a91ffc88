// The task reminder's window (inputtask), at the top right of the main window.
#pragma once

#include "ui/core/shell.h"

namespace quarn {

// Opens it, or brings it up.
void inputtaskdutymention(Shell& shell);

}  // namespace quarn
