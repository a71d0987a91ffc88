/*
 * Works out figures over the given rows of one column, reading numeric type and decimals from its
 * field.
 */
#include "queries/column_summary.h"

#include <algorithm>

#include "platform/table/totals.h"

namespace quarn {

bool is_numeric(const Column& column) { return column.field().value_type() == ValueType::Number; }

std::string sum_text(const Column& numbers, std::span<const Row> rows) {
  // Rounds only the finished total, not each row; a total that is not finite becomes stars.
  return column_total(numbers, rows).text(numbers.field().standard().decimals);
}

std::size_t count_filled(const Column& column, std::span<const Row> rows) {
  return static_cast<std::size_t>(std::ranges::count_if(rows, [&](Row row) { return !column.value(row).empty(); }));
}

}  // namespace quarn
