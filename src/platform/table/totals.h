// Exact sums of numeric columns.
#pragma once

#include <span>
#include <vector>

#include "platform/table/groups.h"
#include "platform/table/table.h"

namespace quarn {

Decimal column_total(const Column& numbers);
Decimal column_total(const Column& numbers, std::span<const Row> rows);
// One sum for each group.
std::vector<Decimal> group_sums(const Column& numbers, const Groups& groups);

// A column of the sums, with field widened as far as they need. Throws the overflow Error when 20 characters are too
// few.
Column column_of_sums(const Field& field, std::span<const Decimal> sums);

// One undeleted record for each group: numeric columns hold its sums, all others the cells of its first record. The
// columns listed in unsummed, such as a numeric key, count as others. Throws as column_of_sums does.
Table total_table(const Table& table, const Groups& groups, std::span<const std::size_t> unsummed = {});

}  // namespace quarn
