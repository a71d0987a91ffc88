// Which records of a related window belong to which value of its master's key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document.h"
#include "platform/table/distinct_keys.h"

namespace quarn {

// child.attachment<RelatedRows>(). A record keeps the value that its key had when the link was made, and one that is
// added among the rows of a value belongs to that value, whatever is typed into it.
class RelatedRows final : public DocumentListener {
 public:
  explicit RelatedRows(Document& child) : child_(child) {}

  // Computes key on every record. False when the engine has reported that it fails.
  bool assign_keys(std::string_view key);
  // Shows the records of that value and enters the first. Unless records have been added or put in another order since
  // the last call, the cost is that of the rows shown.
  void relationeditdbffilter(const Value& link_value);

  void records_added(const AddedRecords& added) override;
  void rows_changed() override;

 private:
  // The number under which equal values of one type are known.
  using ValueNumber = std::uint32_t;
  static constexpr ValueNumber kNotComputed = kNoRow;

  ValueNumber number_of(ValueType type, std::string_view bytes);
  bool compute_missing_keys();
  void group_records();
  std::span<const Row> records_of(ValueNumber value) const;

  Document& child_;
  std::string key_;
  DistinctKeys values_;
  std::vector<ValueNumber> value_of_record_;
  std::optional<ValueNumber> temprelationdbf2value_;  // the master's value whose records are shown
  // The records by their value, each value's in display order, and where each value's begin; empty when out of date.
  Rows grouped_;
  Rows starts_;
  bool filtering_ = false;
};

}  // namespace quarn
