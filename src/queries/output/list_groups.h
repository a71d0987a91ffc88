// Grouping records by the items of an expression list. Only one record of each group is ever sorted or spelled out.
#pragma once

#include <span>
#include <vector>

#include "engine/lists/list_items.h"
#include "platform/table/groups.h"
#include "queries/query_options.h"

namespace quarn {

// The column of each item.
std::vector<Column> item_columns(const ComputedList& list);

// Groups of the records that agree in every item, numbered in the given order. Without items there is one group.
Groups groups_by_values(const ComputedList& list, GroupingOrder order);

struct NamedGroups {
  Groups groups;
  Column texts;  // for each group, its items' texts run together
};

// The same, but groups whose texts are equal count as one: anywhere in the order of first appearance, else where they
// are neighbours.
NamedGroups groups_by_text(const ComputedList& list, GroupingOrder order);

// One group for each run of equal texts among the given rows.
NamedGroups runs_by_text(const ComputedList& list, Rows rows);

// The records of each group, in the order in which they were grouped.
class GroupMembers {
 public:
  explicit GroupMembers(const Groups& groups);

  std::span<const Row> of(std::size_t group) const;

 private:
  Rows rows_;
  std::vector<std::size_t> starts_{0};
};

}  // namespace quarn
