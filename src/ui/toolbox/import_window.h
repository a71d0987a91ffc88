// The window (importxlstodbf) that makes a new table from a worksheet.
#pragma once

#include "ui/core/shell.h"

namespace quarn {

// Opens it beside the other windows.
void importxlstodbf(Shell& shell);

}  // namespace quarn
