// A table's records gathered into groups by the values of an expression list.
#pragma once

#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "engine/grouping.h"

namespace quarn {

struct ListGroups {
  Groups groups;
  Column joined_values;  // for each group, the values of its items as one text
  Rows sorted;           // the numbers of the groups, in the order that the list asks for
};

// Records form a group when each of their items is equal. Failures are reported as by strtosjk.
std::optional<ListGroups> group_by_list(Engine& engine, const Table& table, std::string_view list, GroupOrder order,
                                        std::string_view joined_name);

}  // namespace quarn
