/*
 * Adds up numeric columns as Decimals: a whole column, chosen rows, or one sum for each group.
 * total_table() makes a summed column from group_sums() by way of column_of_sums(), and picks the
 * first row of each group for the others, so that all columns have one cell for each group.
 */
#include "platform/table/totals.h"

#include <algorithm>

namespace quarn {
namespace {

Decimal zero_for(const Column& numbers) { return Decimal::from_units(0, numbers.field().decimals); }

}  // namespace

Decimal column_total(const Column& numbers) { return column_total(numbers, rows_up_to(numbers.size())); }

Decimal column_total(const Column& numbers, std::span<const Row> rows) {
  Decimal total = zero_for(numbers);
  for (const Row row : rows) total += numbers.number(row);
  return total;
}

std::vector<Decimal> group_sums(const Column& numbers, const Groups& groups) {
  std::vector<Decimal> sums(groups.count(), zero_for(numbers));
  // rows and group_of run side by side: the row at a position belongs to the group at the same
  // position.
  for (std::size_t at = 0; at < groups.rows.size(); ++at) sums[groups.group_of[at]] += numbers.number(groups.rows[at]);
  return sums;
}

Column column_of_sums(const Field& field, std::span<const Decimal> sums) {
  Field widened = field.standard();
  if (!sums.empty()) {
    // The longest text is that of the lowest or the highest sum: with -1234.50 and 999.00, a field
    // of width 6 grows to 8. A field that is wide enough keeps its width.
    const auto [lowest, highest] = std::ranges::minmax(sums);
    const std::size_t needed = std::max(lowest.text(field.decimals).size(), highest.text(field.decimals).size());
    widened.width = std::max(widened.width, std::min(static_cast<int>(needed), kMaxNumberWidth));
  }
  Column column(widened, static_cast<Row>(sums.size()));
  for (Row row = 0; row < column.size(); ++row) column.set_number(row, sums[row]);
  return column;
}

Table total_table(const Table& table, const Groups& groups, std::span<const std::size_t> unsummed) {
  std::vector<Column> columns;
  for (std::size_t index = 0; index < table.column_count(); ++index) {
    const Column& column = table.column(index);
    const bool summed = column.field().value_type() == ValueType::Number && std::ranges::count(unsummed, index) == 0;
    columns.push_back(summed ? column_of_sums(column.field(), group_sums(column, groups))
                             : column.pick(groups.first_rows));
  }
  return Table::from_stored(std::move(columns),
                            Column(table.deletion_marks().field(), static_cast<Row>(groups.count())));
}

}  // namespace quarn
