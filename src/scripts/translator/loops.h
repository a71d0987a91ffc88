// Turning enumeration loops into loops of the procedure language.
#pragma once

#include "core/context.h"
#include "engine/engine.h"
#include "scripts/translator/script_line.h"

namespace quarn {

// Expands the loops, innermost first. Their counts and record sets are evaluated now, the latter into temporary tables.
// Reports unpaired loop marks, a bad count or a record set without records, and throws Failed.
void expand_loops(Engine& engine, ScriptLines& lines, ScriptRun run);

}  // namespace quarn
