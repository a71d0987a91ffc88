// The output routines as formulas and scripts call them.
#pragma once

#include <functional>

#include "engine/engine.h"

namespace quarn {

// What only a program with windows can do for an output run by name.
struct QueryWindows {
  // Shows a text output in the text viewer. Without it, an interactive run does not offer to.
  std::function<void(const Path&)> view_text;
};

// Makes outprint, sorttotalsjk, sumdeduct0 and their helpers callable by name. A later call replaces the windows of an
// earlier one.
void register_query_functions(Engine& engine, const QueryWindows& windows = {});

}  // namespace quarn
