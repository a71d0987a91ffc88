// Putting records in order.
#pragma once

#include <span>

#include "platform/table/column.h"
#include "platform/text/chars.h"
#include "platform/text/collation.h"

namespace quarn {

struct SortKey {
  Column column;
  bool descending = false;
  Collation collation = Collation::Pinyin;
  Case letter_case = Case::Exact;
};

// rows ordered by the first key, then by the next, and so on. Rows with equal keys keep their order.
Rows sorted_rows(std::span<const SortKey> keys, Rows rows);
Rows sorted_rows(const SortKey& key, Rows rows);

}  // namespace quarn
