// The editor of the favourite folders, files and record sets.
#pragma once

#include "ui/core/shell.h"

namespace quarn {

// Opens it beside the other windows.
void configdirfreq(Shell& shell);

}  // namespace quarn
