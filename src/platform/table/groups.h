// Gathering records with equal keys into groups. Keys are equal as they are for KeyIndex.
#pragma once

#include <span>
#include <vector>

#include "platform/table/column.h"
#include "platform/text/collation.h"

namespace quarn {

struct Groups {
  Rows rows;                            // the records that were grouped, in the order given
  std::vector<std::uint32_t> group_of;  // for each of those, the number of its group, from 0
  Rows first_rows;                      // for each group, its first record

  std::size_t count() const { return first_rows.size(); }
  // For each group, its last record and the number of its records.
  Rows last_rows() const;
  std::vector<Row> sizes() const;
};

// One group for each distinct combination of keys, in order of first appearance. Without keys, all rows are one group.
Groups group_rows(std::span<const Column> keys, Rows rows);
// The same groups in ascending order of their keys.
Groups group_rows_sorted(std::span<const Column> keys, Rows rows, Collation collation);
// One group for each run of adjacent rows with equal keys.
Groups group_runs(std::span<const Column> keys, Rows rows);

}  // namespace quarn
