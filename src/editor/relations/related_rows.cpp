#include "editor/relations/related_rows.h"

#include <algorithm>
#include <numeric>

#include "editor/input/cell_moves.h"
#include "editor/open_documents.h"
#include "engine/analysis/record_number.h"
#include "engine/evaluation.h"

namespace quarn {

bool RelatedRows::assign_keys(std::string_view key) {
  key_ = reploutsidejlh(key, "recno()");
  values_ = {};
  value_of_record_.assign(child_.table().row_count(), kNotComputed);
  temprelationdbf2value_.reset();
  starts_.clear();
  return compute_missing_keys();
}

void RelatedRows::relationeditdbffilter(const Value& link_value) {
  if (starts_.empty()) group_records();
  std::string scratch;
  temprelationdbf2value_ = number_of(link_value.type(), key_bytes(link_value, scratch));

  filtering_ = true;
  child_.show_only(FilterForm::Relation, records_of(*temprelationdbf2value_));
  filtering_ = false;

  if (child_.marks.markroworcolumn == MarkMode::None && includerowblock(child_)) {
    child_.marks.markroworcolumn = MarkMode::Rows;
    child_.notify(&DocumentListener::marks_changed);
  }
  arrive_at_current_row(child_);
}

void RelatedRows::records_added(const AddedRecords& added) {
  const bool shows_one_value = child_.view().filter().form == FilterForm::Relation && temprelationdbf2value_;
  value_of_record_.resize(added.first + added.count, shows_one_value ? *temprelationdbf2value_ : kNotComputed);
  starts_.clear();
}

void RelatedRows::rows_changed() {
  if (!filtering_) starts_.clear();
}

RelatedRows::ValueNumber RelatedRows::number_of(ValueType type, std::string_view bytes) {
  return values_.add(std::string(1, type_letter(type)).append(bytes));
}

bool RelatedRows::compute_missing_keys() {
  const AsCurrentEditor acting(child_);
  const std::optional<Column> keys =
      compute_column(child_.engine(), child_.table(), key_, {.table_name = child_.file.editpredbf.text()});
  if (!keys) return false;
  const ValueType type = keys->field().value_type();
  std::string scratch;
  for (Row record = 0; record < value_of_record_.size(); ++record) {
    ValueNumber& value = value_of_record_[record];
    if (value == kNotComputed) value = number_of(type, key_bytes(*keys, record, scratch));
  }
  return true;
}

// A counting sort of the display order. A record whose key cannot be computed belongs to no value.
void RelatedRows::group_records() {
  if (std::ranges::find(value_of_record_, kNotComputed) != value_of_record_.end()) compute_missing_keys();
  starts_.assign(1, 0);
  for (const ValueNumber value : value_of_record_) {
    if (value == kNotComputed) continue;
    if (value + 1 >= starts_.size()) starts_.resize(value + 2);
    ++starts_[value + 1];
  }
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());

  Rows next = starts_;
  grouped_.resize(starts_.back());
  for (const Row record : child_.view().order()) {
    const ValueNumber value = value_of_record_[record];
    if (value != kNotComputed) grouped_[next[value]++] = record;
  }
}

std::span<const Row> RelatedRows::records_of(ValueNumber value) const {
  if (value + 1 >= starts_.size()) return {};
  return std::span(grouped_).subspan(starts_[value], starts_[value + 1] - starts_[value]);
}

}  // namespace quarn
