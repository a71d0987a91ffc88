// A set of records. It needs no care when the table grows: a record that was never put in is not in it.
#pragma once

#include <span>
#include <vector>

#include "platform/table/column.h"

namespace quarn {

class RowSet {
 public:
  RowSet() = default;
  explicit RowSet(std::span<const Row> records);
  // The first record_count records, but for the given ones.
  static RowSet all_but(std::span<const Row> records, Row record_count);

  bool contains(Row record) const { return record < members_.size() && members_[record]; }
  bool empty() const { return count_ == 0; }
  Row count() const { return count_; }
  // In ascending order.
  Rows records() const;

  void set(Row record, bool member = true);
  void clear() { *this = {}; }

 private:
  std::vector<bool> members_;
  Row count_ = 0;
};

}  // namespace quarn
