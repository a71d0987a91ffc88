/*
 * Groups records by the values of list items first, then joins groups whose spelled-out texts turn
 * out equal. Sorting and joining both work on a small table with one row per group, whose row
 * numbers are the group numbers, and regrouped carries the outcome back to the records.
 */
#include "queries/output/list_groups.h"

#include "engine/grouping.h"
#include "engine/lists/joined_column.h"
#include "engine/lists/list_order.h"

namespace quarn {
namespace {

// The list over the first record of each group.
ComputedList first_records(const ComputedList& list, const Groups& groups) {
  return {list.table.pick(groups.first_rows), list.items};
}

// outer groups the numbers of inner's groups.
Groups regrouped(Groups inner, const Groups& outer) {
  // If outer.rows is 2, 0, 1 and outer.group_of is 0, 1, 2, new_number becomes 1, 2, 0. Each inner
  // group has to occur in outer.rows. Several may get one number, and first_rows then keeps the
  // record of the one that outer names as first.
  std::vector<std::uint32_t> new_number(inner.count());
  for (std::size_t at = 0; at < outer.rows.size(); ++at) new_number[outer.rows[at]] = outer.group_of[at];
  for (std::uint32_t& group : inner.group_of) group = new_number[group];
  Rows first_rows;
  for (const Row group : outer.first_rows) first_rows.push_back(inner.first_rows[group]);
  inner.first_rows = std::move(first_rows);
  return inner;
}

using Grouping = Groups (*)(std::span<const Column>, Rows);

NamedGroups merged_by_text(const ComputedList& list, Groups groups, Grouping merge) {
  const Column texts =
      joined_column(first_records(list, groups), {.columns = ListColumns::JoinedText, .joined_name = "text"});
  // Texts a, b, a give two groups with group_rows but three with group_runs.
  const Groups merged = merge({&texts, 1}, rows_up_to(texts.size()));
  return {regrouped(std::move(groups), merged), texts.pick(merged.first_rows)};
}

}  // namespace

std::vector<Column> item_columns(const ComputedList& list) {
  std::vector<Column> columns;
  for (const ListItem& item : list.items) columns.push_back(list.table.column(item.column));
  return columns;
}

Groups groups_by_values(const ComputedList& list, GroupingOrder order) {
  if (order == GroupingOrder::Runs) return group_runs(item_columns(list), list.table.all_rows());
  Groups groups = group_rows(item_columns(list), list.table.all_rows());
  if (order == GroupingOrder::FirstAppearance) return groups;
  const Rows sorted = list_order(first_records(list, groups));
  return regrouped(std::move(groups), {.rows = sorted, .group_of = rows_up_to(sorted.size()), .first_rows = sorted});
}

NamedGroups groups_by_text(const ComputedList& list, GroupingOrder order) {
  return merged_by_text(list, groups_by_values(list, order),
                        order == GroupingOrder::FirstAppearance ? group_rows : group_runs);
}

NamedGroups runs_by_text(const ComputedList& list, Rows rows) {
  return merged_by_text(list, group_runs(item_columns(list), std::move(rows)), group_runs);
}

GroupMembers::GroupMembers(const Groups& groups) : rows_(rows_by_group(groups)) {
  // Sizes 2 and 3 make starts_ 0, 2, 5: one entry more than there are groups, so that of() finds
  // the end of the last group too.
  for (const Row size : groups.sizes()) starts_.push_back(starts_.back() + size);
}

// The span points into rows_, so it must not be used after this object is gone.
std::span<const Row> GroupMembers::of(std::size_t group) const {
  return std::span(rows_).subspan(starts_[group], starts_[group + 1] - starts_[group]);
}

}  // namespace quarn
