/*
 * Turns the items of a computed list into sort keys and sorts the records by them. sort_numbers
 * takes that order, groups the records whose item values agree, and writes the number of its group
 * into each record.
 */
#include "engine/lists/list_order.h"

#include "core/text/character_codes.h"
#include "engine/expression_list.h"
#include "platform/table/groups.h"
#include "platform/table/sort.h"

namespace quarn {
namespace {

constexpr int kSortNumberWidth = 20;

// A memo, since a key is longer than its text.
Column stroke_keys(const Column& texts) {
  Column keys(Field::memo(texts.field().name), texts.size());
  for (Row row = 0; row < texts.size(); ++row) {
    keys.set_cell(row, character_codes(trim_right(texts.cell(row)), CharacterCode::StrokeKey));
  }
  return keys;
}

SortKey sort_key(const Table& table, const ListItem& item) {
  const Column& values = table.column(item.appearance_column.empty() ? item.column : item.appearance_column);
  // The type tested is that of the column really sorted, so /B has no effect unless that column
  // holds text.
  if (item.by_strokes && values.field().value_type() == ValueType::Text) {
    return {stroke_keys(values), item.descending, Collation::Bytes};
  }
  return {values, item.descending, Collation::Pinyin, item.ignores_case ? Case::Ignore : Case::Exact};
}

}  // namespace

Rows list_order(const ComputedList& list) {
  std::vector<SortKey> keys;
  for (const ListItem& item : list.items) keys.push_back(sort_key(list.table, item));
  return sorted_rows(keys, list.table.all_rows());
}

Column sort_numbers(const ComputedList& list) {
  Column numbers(Field::text(kSortNumberField, kSortNumberWidth), list.table.row_count());
  if (list.items.empty()) return numbers;
  std::vector<Column> values;
  for (const ListItem& item : list.items) values.push_back(list.table.column(item.column));
  // The groups compare the items' own values, even where the order came from appearance_column.
  const Groups runs = group_runs(values, list_order(list));
  for (std::size_t position = 0; position < runs.rows.size(); ++position) {
    // Groups 0, 0, 1 become 1, 1, 2. Padding to one width makes text order agree with numeric
    // order; unpadded, "10" would come before "2".
    numbers.set_cell(runs.rows[position], pad_left(std::to_string(runs.group_of[position] + 1), kSortNumberWidth));
  }
  return numbers;
}

}  // namespace quarn
