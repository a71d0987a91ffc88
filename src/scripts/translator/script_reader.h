// The first stage of a translation: from a script's text to the lines that count.
#pragma once

#include <string_view>

#include "engine/engine.h"
#include "scripts/translator/script_line.h"

namespace quarn {

// Without comment blocks, empty remarks and what follows the end of the script, and with the in-script definitions
// expanded. Conditionals that are still open at the end are closed, and so is a loop when the script ends none.
// Reports a faulty definition or loop head, and throws Failed.
ScriptLines read_script_lines(Engine& engine, std::string_view script);

}  // namespace quarn
