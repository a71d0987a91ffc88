/*
 * Computes the record-set operators that work on a single table, handing back a new table and
 * leaving the one passed in as it was. Lists that may hold computed items go through strtosjk or
 * sorted_by_list, with or_fail dealing with a failure. The list of selected_columns holds names
 * alone, so it is resolved here to column indexes, whose order becomes the order of the fields. An
 * empty list is valid for unique_records, selected_columns and sorted_records, which then follow a
 * rule of their own.
 */
#include "engine/sets/unary_operators.h"

#include "core/context.h"
#include "core/settings/settings.h"
#include "core/text/marks.h"
#include "core/text/scanning.h"
#include "engine/expression_list.h"
#include "engine/failure.h"
#include "engine/sets/operand.h"
#include "platform/table/groups.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using Indexes = std::vector<std::size_t>;

// Whether some value leaves no room for a minus sign.
bool fills_width(const Column& numbers) {
  const Field& field = numbers.field();
  // These are the whole digits left once the sign, the point and the decimals have their places.
  // Width 6 with 2 decimals leaves 2, so the limit is 100: 100.00 takes all 6 characters, and its
  // negative would need 7.
  const int digits = field.width - 1 - (field.decimals > 0 ? field.decimals + 1 : 0);
  Decimal::Units limit = 1;
  for (int digit = 0; digit < digits; ++digit) limit *= 10;
  const Decimal too_large = Decimal::from_units(limit, digits < 0 ? field.decimals : 0);
  for (Row row = 0; row < numbers.size(); ++row) {
    if (numbers.number(row) >= too_large) return true;
  }
  return false;
}

Table negated(Engine& engine, Table table) {
  for (std::size_t index = 0; index < table.column_count(); ++index) {
    const Column& numbers = table.column(index);
    Field field = numbers.field();
    if (field.value_type() != ValueType::Number) continue;
    // The width grows by one only where a value needs it. field is a copy, so a column given up
    // here keeps its old width and values in the table.
    if (field.type == FieldType::Number && fills_width(numbers) && ++field.width > kMaxNumberWidth) {
      engine.report("注意，“"_gbk + field.name + "”的字段已无法容纳取负数据，该字段不再取负计算"_gbk);
      continue;
    }
    // numbers refers into table, so the results are collected in a separate column that takes its
    // place after the last row is read.
    Column result(field, numbers.size());
    for (Row row = 0; row < numbers.size(); ++row) result.set_number(row, -numbers.number(row));
    table.replace_column(index, std::move(result));
  }
  return table;
}

bool holds_a_value(const Column& column) {
  for (Row row = 0; row < column.size(); ++row) {
    if (!column.value(row).empty()) return true;
  }
  return false;
}

template <typename Test>
Indexes columns_where(const Table& table, Test test) {
  Indexes indexes;
  for (std::size_t index = 0; index < table.column_count(); ++index) {
    if (test(index)) indexes.push_back(index);
  }
  return indexes;
}

Indexes unnamed_columns(const Table& table, std::span<const std::string_view> names) {
  return columns_where(table, [&](std::size_t index) {
    return std::ranges::none_of(
        names, [&](std::string_view name) { return equal_ignoring_case(name, table.field(index).name); });
  });
}

Indexes listed_columns(const Table& table, std::span<const std::string_view> names) {
  Indexes indexes;
  const auto add = [&](std::size_t index) {
    if (std::ranges::find(indexes, index) == indexes.end()) indexes.push_back(index);
  };
  for (const std::string_view name : names) {
    // "*" puts the fields that the list names nowhere at its own position: for the fields a, b, c
    // the list "c,*" gives 2, 0, 1. Names that the table lacks are passed over, and a field named
    // twice keeps its first place.
    if (name == "*") {
      std::ranges::for_each(unnamed_columns(table, names), add);
    } else if (const auto index = table.find(name)) {
      add(*index);
    }
  }
  return indexes;
}

Indexes chosen_columns(const Table& table, std::string_view list) {
  const bool excludes = take_mark(list, '!');
  if (list.empty()) {
    // Comparing with excludes turns the test round: without the mark, columns with a value are
    // chosen, and with it those without. In a table without records no column holds a value.
    return columns_where(table, [&](std::size_t index) { return holds_a_value(table.column(index)) != excludes; });
  }
  std::vector<std::string_view> names = split_top_level(list);
  for (std::string_view& name : names) name = trim(name);
  if (!excludes) return listed_columns(table, names);
  // After the mark, "*" excludes all fields, so no column is left.
  return std::ranges::find(names, "*") == names.end() ? unnamed_columns(table, names) : Indexes();
}

}  // namespace

Table first_record(const Table& table) { return table.pick(table.row_count() > 0 ? Rows{0} : Rows()); }

Table unique_records(Engine& engine, const Table& table, std::string_view list) {
  if (list.empty()) {
    const auto key = table.find(engine.context().settings.jbxx_key);
    // Without the key field there is nothing to group by, and the table comes back whole.
    return key ? table.pick(group_rows(table.columns().subspan(*key, 1), table.all_rows()).first_rows) : table;
  }
  const ListTable items = or_fail(strtosjk(engine, table, list, {ListColumns::AllAndItems}));
  std::vector<Column> keys;
  for (const std::string& name : items.names) keys.push_back(items.table.column(name));
  // The row numbers come from table but pick from items.table, so the two must have the same rows
  // in the same order.
  return items.table.pick(group_rows(keys, table.all_rows()).first_rows);
}

Table computed_columns(Engine& engine, const Table& table, std::string_view list) {
  if (list == "-") return negated(engine, table);
  return or_fail(strtosjk(engine, table, list, {ListColumns::AllAndItems})).table;
}

Table selected_columns(const Table& table, std::string_view list) {
  const Indexes chosen = chosen_columns(table, list);
  // The row count is passed on, so that the number of records is not lost when no field is chosen.
  return chosen.empty() ? unnamed_table(table.row_count()) : table.pick_columns(chosen);
}

Table sorted_records(Engine& engine, const Table& table, std::string_view list) {
  if (!is_blank(list)) return or_fail(sorted_by_list(engine, table, list));
  Rows rows = table.all_rows();
  std::ranges::reverse(rows);
  return table.pick(rows);
}

}  // namespace quarn
