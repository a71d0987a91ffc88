/*
 * Carries amounts due from one pass to the next within a single table. The columns are completed
 * first, since the other steps address them by position; then a pass's rows are copied out,
 * opened, given their applied amounts, balanced and put back with with_pass. The table of dues
 * itself changes only when columns are added, as the later steps work on copies.
 */
#include "scripts/deduction/dues.h"

#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr int kPassWidth = 8;
constexpr int kDescriptionWidth = 96;

const std::string& due_field() { return "应处理额"_gbk; }

// An existing column is kept as it is, but one that is wanted as a number must already be numeric.
// A text column is not checked for its type.
std::size_t column_for(Table& table, const Field& field) {
  const std::optional<std::size_t> found = table.find(field.name);
  if (!found) return table.add_column(field);
  return field.value_type() == ValueType::Number ? numeric_column(table, field.name) : *found;
}

template <typename Test>
Table undeleted_records(const Table& table, Test wanted) {
  Rows rows = table.undeleted_rows();
  std::erase_if(rows, [&](Row row) { return !wanted(row); });
  return table.pick(rows);
}

Decimal left_over(const Table& table, const DueColumns& columns, Row row) {
  return table.column(columns.due).number(row) - table.column(columns.applied).number(row);
}

}  // namespace

bool holds_dues(const Table& table) { return table.find(due_field()).has_value(); }

Field pass_field() { return Field::number("处理号"_gbk, kPassWidth); }

std::size_t numeric_column(const Table& table, const std::string& name) {
  const std::size_t column = table.index_of(name);
  if (table.field(column).value_type() != ValueType::Number)
    throw Error(ErrorCode::TypeMismatch, "扣补字段不是数值型:"_gbk + name);
  return column;
}

DueColumns complete_due_columns(Table& dues) {
  const std::size_t due = numeric_column(dues, due_field());
  // The added amount columns take their width and decimals from the due column, so that they match
  // its amounts.
  const Field amount = dues.field(due).standard();
  return {.due = due,
          .applied = column_for(dues, Field::number("实际处理额"_gbk, amount.width, amount.decimals)),
          .balance = column_for(dues, Field::number("余额"_gbk, amount.width, amount.decimals)),
          .pass = column_for(dues, pass_field()),
          .description = column_for(dues, Field::text("处理数据表"_gbk, kDescriptionWidth))};
}

Table rows_of_pass(const Table& dues, const DueColumns& columns, int pass) {
  return undeleted_records(dues, [&](Row row) {
    const Decimal own_pass = dues.column(columns.pass).number(row);
    // Pass 1 also takes its own rows, so it can be run again; 0 marks rows that no pass has worked
    // on yet.
    if (pass == 1) return own_pass == 0 || own_pass == 1;
    if (own_pass != pass - 1) return false;
    // Either sign of an open amount counts. The difference is tested too, because the stored
    // balance may not reflect the applied amount.
    return !dues.column(columns.balance).number(row).is_zero() || !left_over(dues, columns, row).is_zero();
  });
}

void open_pass(Table& rows, const DueColumns& columns, int pass, std::string_view description) {
  const Value note = cut(description, kDescriptionWidth);
  for (Row row = 0; row < rows.row_count(); ++row) {
    // This must come before applied is cleared: 500 due with 200 applied becomes 300 due with 0
    // applied. In pass 1 the due amount stays as entered.
    if (pass > 1) rows.set_number(row, columns.due, left_over(rows, columns, row));
    rows.set_number(row, columns.applied, 0);
    rows.set_number(row, columns.pass, pass);
    rows.set(row, columns.description, note);
  }
}

// Has to run after the applied amounts are in the rows; open_pass leaves the old balance standing.
void compute_balances(Table& rows, const DueColumns& columns) {
  for (Row row = 0; row < rows.row_count(); ++row) rows.set_number(row, columns.balance, left_over(rows, columns, row));
}

Table with_pass(const Table& dues, const DueColumns& columns, int pass, const Table& rows) {
  // Pass 1 replaces the rows numbered 0 as well, as rows_of_pass has already copied them. Running
  // pass 2 again drops passes 2 and 3 and keeps 0 and 1, so later results built on the old pass do
  // not survive. Deleted records are left out too.
  const int first_replaced = pass == 1 ? 0 : pass;
  Table result =
      undeleted_records(dues, [&](Row row) { return dues.column(columns.pass).number(row) < first_replaced; });
  result.append_records(rows);
  return result;
}

}  // namespace quarn
