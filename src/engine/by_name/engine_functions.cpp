/*
 * Registers the run, table and analysis routines, then the user functions, with one engine.
 */
#include "engine/by_name/engine_functions.h"

#include "engine/functions/user_functions.h"

namespace quarn {

void add_engine_functions(Engine& engine) {
  add_run_functions(engine);
  add_table_functions(engine);
  add_analysis_functions(engine);
  register_user_functions(engine);
}

}  // namespace quarn
