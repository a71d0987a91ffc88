// Starting a run of a script, as every way of running one does: from the script editor and from the driver alike.
#pragma once

#include <functional>
#include <string_view>

#include "engine/engine.h"
#include "scripts/script_runner.h"

namespace quarn {

// Finds the files that the script reads and changes, and starts no run while another program holds one of them, which
// a message names. The user is asked whether the tables may change; then starting is called and the script runs,
// keeping the files that it changes from every other program until it ends, so that two runs on the same tables never
// interleave. True when the run went to its end with every statement done.
bool run_script(Engine& engine, std::string_view script, std::string_view name, RunExtent extent,
                const std::function<void()>& starting = {});

}  // namespace quarn
