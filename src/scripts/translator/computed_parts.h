// The computed parts of a script's lines: {{expression}}, outside double quotes.
#pragma once

#include "scripts/translator/script_line.h"

namespace quarn {

// A part that reads a record set, and any part of a remark, becomes an embedded value. Others only lose their braces.
void expand_computed_parts(ScriptLine& line);

}  // namespace quarn
