// The text routines as formulas and scripts call them: positions count from 1, and options are plain values.
#pragma once

#include "core/context.h"

namespace quarn {

void add_text_functions(Context& context);

}  // namespace quarn
