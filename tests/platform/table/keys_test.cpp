/*
 * Checks how rows are matched and grouped by key and how the groups are totalled. Key columns feed
 * KeyIndex or one of the grouping functions, and total_table turns the resulting groups into one
 * record each.
 */
#include <gmock/gmock.h>

#include "platform/table/key_index.h"
#include "platform/table/totals.h"
#include "support/table/error_code_of.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;

TEST(KeyIndex, FindsTheFirstEqualKeyWhateverItsWidth) {
  const Table keys = make_table("C C(4), N N(6,2), D D", {"ab|1.5|2020.01.01", "a|10|", "a|1.50|2020.01.01", "|0|"});
  const Table probes =
      make_table("C M, N N(4,1), D T", {"a  |10|2020.01.01", "abc|1.5|2020.01.01 00:00:01", "||", " a|1"});
  // Trailing spaces do not count but leading ones do, and "abc" must not match "ab". Of the equal
  // keys in rows 1 and 2 the first wins; below, with Rows{2, 1}, that is row 2. A blank number
  // equals 0.
  EXPECT_THAT(KeyIndex(keys.column(0)).partners(probes.column(0)), ElementsAre(1, kNoRow, 3, kNoRow));
  EXPECT_THAT(KeyIndex(keys.column(1)).partners(probes.column(1)), ElementsAre(1, 0, 3, kNoRow));
  EXPECT_THAT(KeyIndex(keys.column(2)).partners(probes.column(2)), ElementsAre(0, kNoRow, 1, 1));
  EXPECT_EQ(KeyIndex(keys.column(0), Rows{2, 1}).find("a"), 2);
  EXPECT_EQ(KeyIndex(make_table("C C(1)", {"T"}).column(0)).find(true), kNoRow);
}

TEST(KeyIndex, KeepsEveryKeyWhileItGrows) {
  Table table = make_table("C C(6)");
  for (int key = 0; key < 5000; ++key) table.append({std::to_string(key)});
  EXPECT_EQ(KeyIndex(table.column(0)).partners(table.column(0)), table.all_rows());
}

TEST(Groups, TotalsInEachOrder) {
  const Table table = make_table("部 C(2), 额 N(4,1), 注 M", {"*张|99.5|甲", "张|1|乙", "李|-2|丙", "张|0.1|丁"});
  const auto key = table.columns().first(1);
  // 99.5 + 1 + 0.1 = 100.6, with the memo of the group's first row. Runs start a new group when
  // the key changes, so 张 appears twice there.
  EXPECT_EQ(text_of(total_table(table, group_rows(key, table.all_rows()))), "张|100.6|甲; 李|-2.0|丙");
  EXPECT_EQ(text_of(total_table(table, group_runs(key, table.all_rows()))), "张|100.5|甲; 李|-2.0|丙; 张|0.1|丁");
  EXPECT_EQ(text_of(total_table(table, group_rows({}, table.undeleted_rows()))), "张|-0.9|乙");

  const Groups sorted = group_rows_sorted(key, table.all_rows(), Collation::Pinyin);
  // 100.6 needs five places, so the total's column grows from N(4,1) to N(5,1).
  EXPECT_EQ(total_table(table, sorted), make_table("部 C(2), 额 N(5,1), 注 M", {"李|-2|丙", "张|100.6|甲"}));
  EXPECT_THAT(sorted.last_rows(), ElementsAre(2, 3));
  EXPECT_THAT(sorted.sizes(), ElementsAre(1, 3));
}

TEST(Groups, SeveralKeysDoNotRunTogether) {
  // Joined without a boundary, the first two records would both give "abc".
  const Table table = make_table("A C(2), B C(2)", {"a|bc", "ab|c", "a|bc"});
  EXPECT_THAT(group_rows(table.columns(), table.all_rows()).group_of, ElementsAre(0, 1, 0));
}

TEST(Totals, AreExactAndOverflowOnlyWhenStored) {
  const Table table = make_table("N N(20)", {"99999999999999999999", "2"});
  EXPECT_EQ(column_total(table.column(0)).text(), "100000000000000000001");
  // The sum has 21 digits: it can be computed, but does not fit a column of 20.
  EXPECT_EQ(error_code_of([&] { total_table(table, group_rows({}, table.all_rows())); }), ErrorCode::Overflow);
}

}  // namespace
}  // namespace quarn
