/*
 * Works on partner lists: a list has one entry for each row of one table, holding the matching row
 * of the other table or kNoRow. combined_by_key dispatches to the function for its operator, and
 * subtracted stands apart because a single record needs no key. The direction of the join decides
 * which table the list is indexed by, so rows from it must be picked from that same table.
 */
#include "engine/sets/binary_operators.h"

#include "engine/executor/join.h"
#include "engine/sets/evaluator.h"
#include "engine/table_union.h"
#include "platform/table/groups.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// The rows that have a partner, or those that have none.
Rows rows_where(const Rows& partners, bool matched) {
  Rows rows;
  for (Row row = 0; row < partners.size(); ++row) {
    if ((partners[row] != kNoRow) == matched) rows.push_back(row);
  }
  return rows;
}

// The column of table that has field's name and holds values of the same type.
const Column* counterpart(const Table& table, const Field& field) {
  const auto index = table.find(field.name);
  return index && table.field(*index).value_type() == field.value_type() ? &table.column(*index) : nullptr;
}

Table united(Engine& engine, Table left, const Table& right) {
  const Join join = default_join(engine, left, right);
  const Column right_keys = join.set.cells();
  // The reversed join is indexed by right's rows and so finds keys unknown to left. With left keys
  // A, B and right keys B, C, A, C, the unknown rows are 1 and 3, and added keeps row 1.
  const Rows unknown = rows_where(partners_of(engine, join.reversed()), false);
  const Rows added = group_rows_sorted({&right_keys, 1}, unknown, Collation::Pinyin).first_rows;
  Rows partners = partners_of(engine, join);
  // The appended rows of right are their own partners. They must follow in the order in which
  // app_union adds them; the example gives 2, 0, 1.
  partners.insert(partners.end(), added.begin(), added.end());
  return uniondbf12zd(app_union(std::move(left), right.pick(added)), right, partners);
}

Table intersected(Engine& engine, const Table& left, const Table& right) {
  const Rows partners = partners_of(engine, default_join(engine, right, left));
  Rows rows = rows_where(partners, true);
  std::vector<std::size_t> common;
  for (std::size_t index = 0; index < right.column_count(); ++index) {
    const Column& own = right.column(index);
    if (left.find(own.field().name)) common.push_back(index);
    const Column* other = counterpart(left, own.field());
    if (!other) continue;
    // Only matched rows are left in rows, so partners[row] is a valid row of left. A column of the
    // same name but another type stays in the result without being compared.
    std::erase_if(
        rows, [&](Row row) { return compare_values(own.value(row), other->value(partners[row]), Collation::Bytes); });
  }
  return common.empty() ? unnamed_table(static_cast<Row>(rows.size())) : right.pick_columns(common).pick(rows);
}

Column overwritten(const Column& own, const Column& source, const Rows& partners) {
  const Column picked = source.pick(partners);
  const Field field = widened_for_numbers(own.field(), picked);
  const Column values = picked.converted(field);
  Column result = own.converted(field);
  // Rows without a partner keep their own value. Both columns are converted to one field first, so
  // that cells can be copied between them.
  for (Row row = 0; row < partners.size(); ++row) {
    if (partners[row] != kNoRow) result.set_cell(row, values.cell(row));
  }
  return result;
}

Table updated(Engine& engine, Table left, const Table& right) {
  const Join join = default_join(engine, left, right);
  const Rows partners = partners_of(engine, join);
  for (std::size_t index = 0; index < left.column_count(); ++index) {
    const Field& field = left.field(index);
    const Column* source = counterpart(right, field);
    // The key column and the source name column keep left's values.
    if (!source || field.name == source_name_field() || equal_ignoring_case(field.name, join.table.text)) continue;
    left.replace_column(index, overwritten(left.column(index), *source, partners));
  }
  return uniondbf12zd(std::move(left), right, partners);
}

}  // namespace

Table subtracted(Engine& engine, const Table& left, const Table& right, bool right_is_single_record) {
  const Rows partners = right_is_single_record ? first_record_partners(left, right)
                                               : partners_of(engine, default_join(engine, left, right));
  Rows rows = rows_where(partners, false);
  // A deleted record of left is dropped even when its key is missing from right.
  std::erase_if(rows, [&](Row row) { return left.deleted(row); });
  return left.pick(rows);
}

Table combined_by_key(Engine& engine, Table left, char operation, const Table& right) {
  switch (operation) {
    case 'U':
      return united(engine, std::move(left), right);
    case 'N':
      return intersected(engine, left, right);
    case '*':
      return updated(engine, std::move(left), right);
    default:
      return left;
  }
}

}  // namespace quarn
