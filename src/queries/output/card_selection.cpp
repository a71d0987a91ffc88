/*
 * Builds the table behind a card listing and then groups or totals it. select_card_columns
 * computes the columns row for row with the source, and grouped_records depends on that match when
 * it applies groups found in the source to the selected table. first_total carries the border
 * between plain and total columns from one to the other.
 */
#include "queries/output/card_selection.h"

#include <numeric>

#include "core/text/scanning.h"
#include "core/workbook_export.h"
#include "engine/grouping.h"
#include "platform/table/totals.h"
#include "platform/text/chars.h"
#include "queries/element_fields.h"
#include "queries/output/list_groups.h"

namespace quarn {
namespace {

// An empty list counts as no items, whatever split_top_level makes of it.
std::size_t item_count(std::string_view list) { return list.empty() ? 0 : split_top_level(list).size(); }

std::vector<std::size_t> first_indexes(std::size_t count) {
  std::vector<std::size_t> indexes(count);
  std::iota(indexes.begin(), indexes.end(), 0);
  return indexes;
}

}  // namespace

std::string joined_lists(std::initializer_list<std::string_view> lists) {
  std::vector<std::string> items;
  for (const std::string_view list : lists) {
    for (const std::string_view item : split_top_level(list)) {
      if (!is_blank(item)) items.emplace_back(item);
    }
  }
  return join(items, ",");
}

CardSelection select_card_columns(Engine& engine, const Table& source, const QuerySettings& query) {
  const std::string asked = joined_lists({query.cx_fzhzzd, query.cx_sczd});
  if (asked.empty() && is_blank(query.cx_hjzd)) {
    return {.table = source, .listed_columns = first_indexes(source.column_count())};
  }

  const std::string completed = addxmjqdjh(engine.context().settings, source, asked, ElementFields::BothLast);
  const ComputedList list = compute_list(engine, source, joined_lists({completed, query.cx_hjzd}));
  CardSelection selection;
  for (const ListItem& item : list.items) {
    const std::size_t column = selection.table.add_column(list.table.column(item.column));
    // With A,B asked for, completed to A,B,XM,ID, and S as total, items 0 and 1 are listed, 2 and
    // 3 only kept in the table, and 4 is listed as a total. At one column an item, first_total
    // ends as 4.
    const bool is_total = item.index >= item_count(completed);
    if (!is_total) selection.first_total = column + 1;
    if (!is_total && item.index >= item_count(asked)) continue;
    selection.listed_columns.push_back(column);
    selection.headers.push_back(listed_headers(item.text, HeaderItems::NameOnly).front());
  }
  return selection;
}

Table grouped_records(Engine& engine, const Table& source, const CardSelection& selection, const QuerySettings& query) {
  const Table& table = selection.table;
  const bool has_groups = !is_blank(query.cx_fzhzzd);
  const bool has_totals = !is_blank(query.cx_hjzd);
  if (!has_groups && !has_totals) return table;
  // Only totals are asked for, so all rows form one group and give one record.
  if (!has_groups && is_blank(query.cx_sczd)) return total_table(table, group_rows({}, table.all_rows()));

  const GroupingOrder order = grouping_order(query);
  const Groups groups = groups_by_text(compute_list(engine, source, query.cx_fzhzzd), order).groups;
  if (has_totals) return total_table(table, groups, first_indexes(selection.first_total));
  // Runs go through total_table even without total fields, while the other orders only rearrange
  // the records.
  return order == GroupingOrder::Runs ? total_table(table, groups) : table.pick(rows_by_group(groups));
}

}  // namespace quarn
