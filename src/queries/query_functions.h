// The output routines as formulas and scripts call them.
#pragma once

#include "engine/engine.h"

namespace quarn {

// Makes outprint, sorttotalsjk, sumdeduct0 and their helpers callable by name.
void register_query_functions(Engine& engine);

}  // namespace quarn
