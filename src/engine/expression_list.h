// Expression lists, such as 部门,合计=工资+津贴,left(姓名,2)[/D], turned into columns and orders.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quarn {

// The sort number: C(20), rising from 1 with each change of the items' values in sorted order.
inline constexpr std::string_view kSortNumberField = "_pxzd";

enum class ListColumns {
  CountAndItems,  // the count column (see next_num), then the items
  Items,
  AllAndItems,  // all fields of the table, then the computed items
  JoinedText,   // one text column of the items without their trailing blanks; "_" in place of an empty text
  JoinedMemo,   // one memo column of the items, each as wide as its longest value and followed by a blank
  PackedMemo,   // one memo column of the trimmed items; quoted literals keep their blanks
};

struct ListMode {
  ListColumns columns = ListColumns::CountAndItems;
  std::string joined_name;   // the name of the one joined column
  bool sort_number = false;  // adds that as the last column
  bool every_item = false;   // fails when any item cannot be computed, instead of leaving it out
};

struct ListTable {
  Table table;
  // The count column and the items' columns as the list spells them, or the joined column.
  std::vector<std::string> names;
};

// One record for each of table's. An item that cannot be computed is reported and left out; nothing when all are,
// or with ListMode::every_item when any is, or when an item is a number that is not finite on some record.
std::optional<ListTable> strtosjk(Engine& engine, const Table& table, std::string_view list, const ListMode& mode = {});

// All rows of table in the order of list, which is that of their sort numbers.
std::optional<Rows> order_by_list(Engine& engine, const Table& table, std::string_view list);
// The records in that order, followed by the computed items.
std::optional<Table> sorted_by_list(Engine& engine, const Table& table, std::string_view list);

}  // namespace quarn
