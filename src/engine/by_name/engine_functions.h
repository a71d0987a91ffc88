// The engine's routines under the names by which formulas and scripts reach them.
#pragma once

namespace quarn {

class Engine;

void add_engine_functions(Engine& engine);

// Its parts: the routines that evaluate texts into table files, those that reshape such files, and those that expand
// and analyse expressions.
void add_run_functions(Engine& engine);
void add_table_functions(Engine& engine);
void add_analysis_functions(Engine& engine);

}  // namespace quarn
