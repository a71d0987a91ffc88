// Applying the rows of one pass to the target's records, in memory.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/table/table.h"
#include "scripts/deduction/deduction_rule.h"
#include "scripts/deduction/dues.h"

namespace quarn {

// One row's part in a pass.
struct Claim {
  Row row;
  Decimal limit;
  Decimal per_run;
};

class DeductionPass {
 public:
  // Only the eligible records of target are touched. Both tables must outlive the pass. Throws Error when a field of
  // the rule, or the key, is missing or of the wrong type.
  DeductionPass(DeductionMode mode, const DeductionRule& rule, const std::string& key, Table& target,
                std::span<const Row> eligible, Table& rows, const DueColumns& columns);

  // Changes the record of the row's element, if there is one, and notes the amount in the row. Throws the overflow
  // Error when a field cannot hold its new value.
  void apply(const Claim& claim);

 private:
  struct Element {
    // Its first record; for a deduction from a source field, those in which that is largest.
    Rows records;
    Decimal source_value;  // of those records when the pass began
    Decimal moved;         // by the earlier rows, into a result field that is not the source field
  };

  bool takes_largest_source() const { return mode_ == DeductionMode::Deduct && source_; }
  void add_record(Element& element, Row record) const;
  Row record_of(const Element& element) const;

  DeductionMode mode_;
  bool lowers_amount_;
  Table& target_;
  Table& rows_;
  DueColumns columns_;
  std::size_t amount_;
  std::optional<std::size_t> source_;
  std::optional<std::size_t> result_;
  int decimals_;
  Rows first_row_of_key_;
  std::vector<Element> elements_;  // by the first row of each key
};

}  // namespace quarn
