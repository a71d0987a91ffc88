// The core's routines under the names by which formulas and scripts reach them.
#pragma once

#include "core/context.h"

namespace quarn {

void add_core_functions(Context& context);

}  // namespace quarn
