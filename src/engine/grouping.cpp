/*
 * Totals a table by groups, lists grouped rows in group order and finds a free name for a count
 * column. Both forms of next_num share one search and differ only in how they test whether a name
 * is taken.
 */
#include "engine/grouping.h"

#include <numeric>

#include "platform/table/totals.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

template <typename IsTaken>
std::string free_count_name(IsTaken is_taken) {
  std::string name = "个数_NUM"_gbk;
  for (int number = 1; is_taken(name); ++number) name = "个数_NU"_gbk + std::to_string(number);
  return name;
}

}  // namespace

Table grouptotal(const Table& table, const Column& keys, GroupOrder order,
                 const std::optional<std::vector<std::string>>& summed) {
  std::vector<std::size_t> unsummed;
  for (std::size_t index = 0; index < table.column_count(); ++index) {
    // A listed name that the table does not have matches no column and is passed over.
    const auto is_this = [&](const std::string& name) { return table.find(trim(name)) == index; };
    if (summed ? std::ranges::none_of(*summed, is_this) : table.column(index) == keys) unsummed.push_back(index);
  }
  const auto group = order == GroupOrder::Runs ? group_runs : group_rows;
  return total_table(table, group({&keys, 1}, table.all_rows()), unsummed);
}

Rows rows_by_group(const Groups& groups) {
  std::vector<Row> next = groups.sizes();
  // Turns the group sizes into the position where each group starts: 2, 3, 1 become 0, 2, 5. The
  // loop below then moves a group's position on by one for each row it places, which keeps the
  // rows of a group in order.
  std::exclusive_scan(next.begin(), next.end(), next.begin(), Row{0});
  Rows rows(groups.rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    rows[next[groups.group_of[position]]++] = groups.rows[position];
  }
  return rows;
}

std::string next_num(const Table& table) {
  return free_count_name([&](const std::string& name) { return table.find(name).has_value(); });
}

std::string next_num(std::span<const std::string> taken) {
  return free_count_name([&](const std::string& name) { return std::ranges::find(taken, name) != taken.end(); });
}

}  // namespace quarn
