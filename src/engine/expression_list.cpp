/*
 * Turns a computed list into a table, an order of rows or a sorted table. The public functions
 * start with compute_list and run inside result_of, which turns a Failed thrown within into an
 * empty result. For strtosjk, output_columns then picks or joins the computed columns as the mode
 * asks, and the sort number goes in last.
 */
#include "engine/expression_list.h"

#include "engine/failure.h"
#include "engine/grouping.h"
#include "engine/lists/joined_column.h"
#include "engine/lists/list_order.h"
#include "engine/table_union.h"

namespace quarn {
namespace {

constexpr int kCountWidth = 10;

Column count_column(std::string_view name, Row rows) {
  Column ones(Field::number(name, kCountWidth), rows);
  // A 1 on each record, so that a sum over the column counts records.
  for (Row row = 0; row < rows; ++row) ones.set_number(row, 1);
  return ones;
}

ListTable all_and_items(const ComputedList& list) {
  ListTable result{list.table, {}};
  // The table keeps its other fields too, but names lists the items' columns alone, with an
  // appearance column right behind its item.
  for (const ListItem& item : list.items) {
    result.names.push_back(item.column);
    if (!item.appearance_column.empty()) result.names.push_back(item.appearance_column);
  }
  return result;
}

ListTable output_columns(const ComputedList& list, const ListMode& mode) {
  if (mode.columns == ListColumns::AllAndItems) return all_and_items(list);
  ListTable result{list.table.pick_columns({}), {}};
  const auto add = [&](const Column& column, const std::string& name) {
    result.table.add_column(column);
    result.names.push_back(name);
  };
  if (mode.columns != ListColumns::CountAndItems && mode.columns != ListColumns::Items) {
    const Column joined = joined_column(list, mode);
    add(joined, joined.field().name);
    return result;
  }
  if (mode.columns == ListColumns::CountAndItems) {
    const std::string name = next_num(list.table);
    add(count_column(name, list.table.row_count()), name);
  }
  for (const ListItem& item : list.items) add(list.table.column(item.column), item.column);
  return result;
}

}  // namespace

std::optional<ListTable> strtosjk(Engine& engine, const Table& table, std::string_view list, const ListMode& mode) {
  return result_of(engine, [&] {
    const bool packs = mode.columns == ListColumns::PackedMemo;
    const ComputedList computed =
        compute_list(engine, table, list, packs ? TextWidth::Rule::KeepExisting : TextWidth::Rule::GrowExisting);
    // compute_list leaves out items that it cannot compute, so a caller that needs the complete
    // text has to ask for failure here.
    if (mode.every_item && computed.left_out > 0) throw Failed();
    ListTable result = output_columns(computed, mode);
    if (mode.sort_number) put_column(result.table, sort_numbers(computed));
    if (result.table.column_count() == 0) throw Failed();
    return result;
  });
}

std::optional<Rows> order_by_list(Engine& engine, const Table& table, std::string_view list) {
  return result_of(engine, [&] { return list_order(compute_list(engine, table, list)); });
}

std::optional<Table> sorted_by_list(Engine& engine, const Table& table, std::string_view list) {
  return result_of(engine, [&] {
    const ComputedList computed = compute_list(engine, table, list);
    // The row order belongs to computed.table, so picking from that keeps the items beside their
    // records.
    return computed.table.pick(list_order(computed));
  });
}

}  // namespace quarn
