// Running the statements that take their arguments from key variables.
#pragma once

#include "engine/engine.h"
#include "scripts/format/statement_kinds.h"

namespace quarn {

// Runs the command with the values that its key variables have now. Throws Error for a key that nothing has set, and
// for the files that the command could not open or write, which it has not told.
void run_keyed_statement(Engine& engine, StatementKind kind);

}  // namespace quarn
