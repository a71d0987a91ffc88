#include "engine/by_name/engine_functions.h"

#include "engine/analysis/analysis_functions.h"
#include "engine/functions/user_functions.h"
#include "engine/sets/operand.h"

namespace quarn {

void add_engine_functions(Engine& engine) {
  add_run_functions(engine);
  add_table_functions(engine);
  add_analysis_functions(engine.context(), engine.definitions(), editor_set_names(engine));
  register_user_functions(engine);
}

}  // namespace quarn
