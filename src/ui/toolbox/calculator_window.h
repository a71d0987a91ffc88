// The accumulating calculator: Enter sums what has been typed since the last empty line.
#pragma once

#include <string_view>

#include "ui/core/shell.h"

namespace quarn {

// Opens the calculator or brings it up, and enters the value unless it is empty.
void docomputenumber(Shell& shell, std::string_view value);

}  // namespace quarn
