// A value grouping while it is being edited against a base table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/library/definitions_library.h"
#include "platform/table/table.h"

namespace quarn {

// Its rows are the values that occur in the base table, ordered by flag; those that the grouping lacked have been added
// to it. Its other values are kept, but shown only when the table does not have the field.
class ValueGroupingDraft {
 public:
  ValueGroupingDraft(ValueGrouping grouping, const Table& base);

  const ValueGrouping& grouping() const { return grouping_; }
  bool changed() const { return changed_; }

  int row_count() const { return static_cast<int>(shown_.size()); }
  const ValueGrouping::Entry& entry(int row) const { return grouping_.entries[shown_[row]]; }
  // The first row when no row has the value.
  int row_of(std::string_view value) const;
  // The distinct flags, in order.
  std::vector<std::string> fzbzsr() const;

  // Leaves the rows in place, so that the user can work through them.
  void set_flag(int row, std::string_view flag);
  // In every entry, shown or not.
  void replace_flag(std::string old_flag, std::string_view flag);
  // Gives each row the flag that the table, which must have the grouping's field, holds for its value; else none.
  void take_flags(const Table& table, std::size_t flag_column);

 private:
  void show_values_of(const Table& base);
  void order_by_flag();

  ValueGrouping grouping_;
  std::vector<std::size_t> shown_;       // positions among the entries
  std::vector<std::string> more_flags_;  // those of the table that the flags were taken from
  bool changed_ = false;
};

// A flag as the definitions file stores it.
std::string stored_group_flag(std::string_view flag);

}  // namespace quarn
