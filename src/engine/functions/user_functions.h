// The program's own functions for formulas, conditions and scripts.
#pragma once

namespace quarn {

class Engine;

// Makes the functions of this folder callable by name. engine must outlive its interpreter's last call.
void register_user_functions(Engine& engine);

}  // namespace quarn
