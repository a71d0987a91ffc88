/*
 * Combines tables by field name, either by appending records or by setting columns side by side.
 * When records are appended, the target's columns are widened first, because the values have to
 * fit by the time they arrive. union_structure knows no values and goes by declared widths, while
 * widened_for_numbers reads the values to find the width they need.
 */
#include "engine/table_union.h"

#include "platform/table/conversion.h"

namespace quarn {
namespace {

constexpr std::size_t kMaxUnionColumns = 250;

// How wide a text column must be for the values of field. Memos are cut, so they ask for nothing.
int width_as_text(const Field& field) {
  switch (field.type) {
    case FieldType::Memo:
      return 0;
    case FieldType::Date:
      // sizeof counts the closing zero byte, so this gives 10, and 19 for a date-time.
      return sizeof "yyyy.mm.dd" - 1;
    case FieldType::DateTime:
      return sizeof "yyyy.mm.dd hh:mm:ss" - 1;
    default:
      return field.width;
  }
}

Field widened_for(Field field, const Column& source) {
  const Field& other = source.field();
  if (field.type == FieldType::Text) field.width = std::max(field.width, width_as_text(other));
  if (field.type == FieldType::Number) field.width = std::max(field.width, std::min(other.width, kMaxNumberWidth));
  // The source's width can be too small when the target has more decimals: 12345 from a field of
  // width 5 takes 8 characters with 2 decimals.
  return widened_for_numbers(field, source);
}

Field field_for_both(Field field, const Field& other) {
  if (field.type == FieldType::Text) field.width = std::max(field.width, width_as_text(other));
  if (field.type != FieldType::Number || other.type != FieldType::Number) return field;
  const int whole = field.width - field.decimals;
  const int other_whole = other.width - other.decimals;
  if (whole >= other_whole && field.decimals >= other.decimals) return field;
  const int decimals = std::max(field.decimals, other.decimals);
  // The 1 is room for the point: width 8 with 2 decimals and width 10 with none give width 13 with
  // 2 decimals.
  return Field::number(field.name, std::min(kMaxNumberWidth, std::max(whole, other_whole) + 1 + decimals), decimals);
}

}  // namespace

Field widened_for_numbers(Field field, const Column& values) {
  const Field& other = values.field();
  if (field.type != FieldType::Number) return field;
  // With equal decimals and no greater width, the source cannot hold a number that is too long, so
  // its rows need not be read.
  if (other.type == FieldType::Number && other.decimals == field.decimals && other.width <= field.width) return field;
  Decimal lowest;
  Decimal highest;
  for (Row row = 0; row < values.size(); ++row) {
    const Decimal number = convert_value(values.value(row), ValueType::Number).number();
    lowest = std::min(lowest, number);
    highest = std::max(highest, number);
  }
  // The longest text belongs to one of the two extremes, the lowest because of its minus sign: for
  // -100 and 50 with 1 decimal, "-100.0" asks for 6 characters and "50.0" for 4.
  const auto needed =
      static_cast<int>(std::max(lowest.text(field.decimals).size(), highest.text(field.decimals).size()));
  field.width = std::max(field.width, std::min(needed, kMaxNumberWidth));
  return field;
}

Table app_union(Table target, const Table& source, Columns columns) {
  for (const Column& column : source.columns()) {
    const auto index = target.find(column.field().name);
    if (!index) {
      // This adds the field alone; the source's values arrive with append_records below.
      if (columns == Columns::Merge) target.add_column(column.field());
      continue;
    }
    const Field field = widened_for(target.field(*index), column);
    if (field != target.field(*index)) target.replace_column(*index, target.column(*index).converted(field));
  }
  target.append_records(source);
  return target;
}

Table union_structure(std::span<const Table> tables) {
  Table structure;
  for (const Table& table : tables) {
    for (const Field& field : table.fields()) {
      const auto index = structure.find(field.name);
      // The first table that has a field decides its type and its position; later ones can only
      // make it roomier.
      put_column(structure, Column(index ? field_for_both(structure.field(*index), field) : field));
    }
  }
  return structure;
}

Table uniondbf12zd(Table target, const Table& source, std::span<const Row> partners) {
  while (target.column_count() > kMaxUnionColumns) target.drop_column(target.column_count() - 1);
  for (const Column& column : source.columns()) {
    // Once the limit is reached, the remaining columns of source are left out without an error.
    if (target.column_count() == kMaxUnionColumns) break;
    if (!target.find(column.field().name)) target.add_column(column.pick(partners));
  }
  return target;
}

void put_column(Table& table, Column column) {
  if (const auto index = table.find(column.field().name)) {
    table.replace_column(*index, std::move(column));
  } else {
    table.add_column(std::move(column));
  }
}

}  // namespace quarn
