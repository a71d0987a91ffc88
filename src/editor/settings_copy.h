// Copying one entry of a table's settings to another open table.
#pragma once

#include <string>
#include <variant>

#include "editor/document.h"

namespace quarn {

// One grouping list of the tree.
struct CopiedTreeList {
  std::string expression;
};

using SettingsRow = std::variant<SavedCondition, FormulaGroup, QuerySettings, CopiedTreeList>;

// Appends row to the target's list of its kind, marks the target changed, and tells the user where it went.
void copythisrecordto(Document& target, const SettingsRow& row);

}  // namespace quarn
