#include "editor/row_set.h"

namespace quarn {

RowSet::RowSet(std::span<const Row> records) {
  for (const Row record : records) set(record);
}

RowSet RowSet::all_but(std::span<const Row> records, Row record_count) {
  RowSet others;
  others.members_.assign(record_count, true);
  others.count_ = record_count;
  for (const Row record : records) others.set(record, false);
  return others;
}

Rows RowSet::records() const {
  Rows records;
  records.reserve(count_);
  for (Row record = 0; records.size() < count_; ++record) {
    if (members_[record]) records.push_back(record);
  }
  return records;
}

void RowSet::set(Row record, bool member) {
  if (record == kNoRow || contains(record) == member) return;
  if (record >= members_.size()) members_.resize(std::size_t{record} + 1);
  members_[record] = member;
  count_ = member ? count_ + 1 : count_ - 1;
}

}  // namespace quarn
