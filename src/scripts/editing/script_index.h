// The script index: the files that a script changes, followed by its remarks and the tables that it names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quarn {

struct ScriptIndexRow {
  std::string text;
  std::size_t offset = 0;  // of its line; 0 for a heading
  std::string file;        // that can be summarised; empty when there is none
};

// Empty, after a message, when there is nothing to list.
std::vector<ScriptIndexRow> remarkindex(Engine& engine, std::string_view script);

// The row before the first one that lies beyond the caret.
int index_row_at(const std::vector<ScriptIndexRow>& rows, std::size_t caret);

}  // namespace quarn
