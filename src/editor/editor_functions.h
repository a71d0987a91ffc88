// The by-name forms of the routines in this folder.
#pragma once

#include "engine/engine.h"

namespace quarn {

// Those that ask about an editor mean the current one, and throw the no table Error when there is none.
void add_editor_functions(Engine& engine);

}  // namespace quarn
