/*
 * Groups a table's records by the values of a list, and names and orders the groups from one
 * record of each. The list is computed once, and everything runs inside result_of, so that a
 * failure in any step ends the whole grouping.
 */
#include "engine/lists/list_groups.h"

#include "engine/expression_list.h"
#include "engine/failure.h"
#include "engine/lists/joined_column.h"
#include "engine/lists/list_order.h"

namespace quarn {

std::optional<ListGroups> group_by_list(Engine& engine, const Table& table, std::string_view list, GroupOrder order,
                                        std::string_view joined_name) {
  return result_of(engine, [&] {
    const ComputedList computed = compute_list(engine, table, list);
    std::vector<Column> keys;
    for (const ListItem& item : computed.items) keys.push_back(computed.table.column(item.column));
    Groups groups = order == GroupOrder::Runs ? group_runs(keys, table.all_rows()) : group_rows(keys, table.all_rows());
    // One record of each group is enough to name and to order it.
    const ComputedList heads{computed.table.pick(groups.first_rows), computed.items};
    const ListMode joined{.columns = ListColumns::JoinedText, .joined_name = std::string(joined_name)};
    // Row n of heads is the first record of group n, so ordering heads yields group numbers, not
    // record numbers.
    return ListGroups{std::move(groups), joined_column(heads, joined), list_order(heads)};
  });
}

}  // namespace quarn
