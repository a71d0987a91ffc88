// The items of an expression list, each computed into a column of a work table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assignment.h"

namespace quarn {

struct ListItem {
  std::string column;                  // as the list spells it
  std::string expression;              // what computes it, without the name and the options
  std::string appearance_column;       // of an item after "%": the record number at which its value first appears
  std::optional<std::string> literal;  // the text of an item that is a quoted literal
  bool descending = false;             // [/D]
  bool ignores_case = false;           // [/C]
  bool by_strokes = false;             // [/B]
  std::string text;                    // as the list has it, with its marks and options
  std::size_t index = 0;               // in the list, counting the items that were left out
};

struct ComputedList {
  Table table;  // all fields, then the computed items
  std::vector<ListItem> items;
  std::size_t left_out = 0;  // the items that could not be computed
};

// An item that cannot be computed is reported and left out. Fails when the list has items, but none of them is left.
// An item that is a number but not finite on some record fails the list as NotFinite.
ComputedList compute_list(Engine& engine, const Table& table, std::string_view list,
                          TextWidth::Rule rule = TextWidth::Rule::GrowExisting);

}  // namespace quarn
