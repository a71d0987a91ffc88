// Ordering and totalling a table by groups.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/table/groups.h"
#include "platform/table/table.h"

namespace quarn {

enum class GroupOrder {
  FirstAppearance,  // one group for each distinct key
  Runs,             // one group for each run of adjacent records with equal keys
};

// One record for each group. keys has a cell for each record of table. The listed fields, or without a list all numeric
// ones but keys itself, hold the group's sums and are widened for them; the others hold the values of its first record.
// Throws the overflow Error when a sum does not fit in 20 characters.
Table grouptotal(const Table& table, const Column& keys, GroupOrder order,
                 const std::optional<std::vector<std::string>>& summed = std::nullopt);

// The grouped rows, group after group; within a group they keep their order.
Rows rows_by_group(const Groups& groups);

// The name for a count column: the first of 个数_NUM, 个数_NU1, 个数_NU2, … that is not taken.
std::string next_num(const Table& table);
std::string next_num(std::span<const std::string> taken);

}  // namespace quarn
