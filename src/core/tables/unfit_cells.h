// The cells that an operation writing many of them could not give the value meant for them, for the one message that
// ends the operation.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/table/table.h"

namespace quarn {

class UnfitCells {
 public:
  // row counts from 1, as the user sees the rows; column orders the cells of a row. The first cell is the one of the
  // lowest row, and of the lowest column in it, whatever the order in which they are added.
  void add(std::size_t row, std::size_t column, std::string_view field);
  std::size_t count() const { return count_; }
  // What the user is told: how many there are, that what was meant for them was not undone (as "完整导入"), and which
  // cell is the first. Empty when there are none.
  std::string report(std::string_view undone) const;

 private:
  std::size_t count_ = 0;
  std::size_t first_row_ = 0;
  std::size_t first_column_ = 0;
  std::string first_field_;
};

// Writes the value into the cell, converted to its field's type as Column::set does. False, leaving the cell as it was,
// when the field cannot hold it.
bool store_if_fits(Table& table, Row row, std::size_t column, const Value& value);

}  // namespace quarn
