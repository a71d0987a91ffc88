// The commands that scripts call by name.
#pragma once

#include <functional>

#include "engine/engine.h"

namespace quarn {

// What only a program with windows can do for a script. Without them, 编缉数据表 fails with an Error.
struct ScriptWindows {
  // For 编缉数据表: shows the table in a modal editor, and returns when that is closed.
  std::function<void(const Path& table)> edit_table;
  // For endrun: asks the application to exit once the run is over.
  std::function<void()> request_exit;
};

// A later call replaces the windows of an earlier one.
void register_script_functions(Engine& engine, const ScriptWindows& windows = {});

}  // namespace quarn
