// One item of a formula list.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarn {

struct FormulaItem {
  std::string name;  // of the field; empty for an item that is only evaluated
  std::string expression;
};

// Nothing for an item without an expression, or whose target is no name.
std::optional<FormulaItem> parse_formula_item(std::string_view text);

}  // namespace quarn
