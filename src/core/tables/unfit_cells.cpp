/*
 * Tallies the cells that could not take their value, words the closing message about them, and
 * tries single writes.
 */
#include "core/tables/unfit_cells.h"

#include <tuple>

#include "platform/table/conversion.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {

void UnfitCells::add(std::size_t row, std::size_t column, std::string_view field) {
  // The first cell added is taken unconditionally, as the initial 0, 0 would otherwise beat it.
  // After (5, 2), (3, 7) and (3, 4), the first cell is (3, 4).
  if (count_++ > 0 && std::tie(first_row_, first_column_) <= std::tie(row, column)) return;
  first_row_ = row;
  first_column_ = column;
  first_field_ = field;
}

std::string UnfitCells::report(std::string_view undone) const {
  if (count_ == 0) return {};
  return "注意:有"_gbk + std::to_string(count_) + "个单元格因长度不够或类型不符未能"_gbk + std::string(undone) +
         ",首先是第"_gbk + std::to_string(first_row_) + "行“"_gbk + first_field_ + "”"_gbk;
}

bool store_if_fits(Table& table, Row row, std::size_t column, const Value& value) {
  try {
    table.set(row, column, convert_value(value, table.field(column).value_type()));
    return true;
  } catch (const Error& error) {
    // Only a value that does not fit is an answer; other Errors go on to the caller.
    if (error.code() != ErrorCode::Overflow && error.code() != ErrorCode::TypeMismatch) throw;
    return false;
  }
}

}  // namespace quarn
