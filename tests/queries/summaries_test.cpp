/*
 * Checks the text summaries made from tables: totals per field, lists of values, totals of
 * expressions and the report on deductions. Tables are built in memory, and line breaks are made
 * visible before comparing.
 */
#include "queries/deduction_summary.h"
#include "queries/quick_summary.h"
#include "support/queries/output_test.h"

namespace quarn {
namespace {

using Summaries = OutputTest;

TEST_F(Summaries, CountDeletedRecordsAndListMemos) {
  // The star marks a deleted record, which is still counted: 9.5 and the deleted 5.5 give 15.0
  // from two non-zero values.
  const Table table = make_table("BH C(2), 额 N(3,1), 注 M", {"|0|a b", "|9.5|", "*7|5.5|c"});
  EXPECT_EQ(shown(field_totals(table)), "[BH]非空值个数:1  [额](非零个数2):15.0  [注]非空值个数:2  ");
  EXPECT_EQ(shown(record_values(table)), "字段列表[BH,额,注]汇集为§,0.0,a b§,9.5,§7,5.5,c§");
  EXPECT_EQ(shown(gather1fieldvalue(table.column(0))), "[BH]汇集为:,,7§");
  EXPECT_EQ(
      shown(sumdeduct0(context, table, "t")),
      "汇总数据表:t§[BH]非空值个数1§[额]非零值个数2汇总额:15.0§[注]非空值个数2§"
      "************!!!!!!注意!!!!!!!***********§该数据表中主键值为空值的记录有2个§******************************§§");
}

TEST_F(Summaries, EachExpressionKeepsItsOwnLabel) {
  EXPECT_EQ(shown(expression_totals(engine, make_table("X N(1)", {"2", "3"}), "no+1,X*2").value()),
            "[X*2](非零个数2):10  ");
}

TEST_F(Summaries, ADeductionTableIsSummedByPasses) {
  Table table = make_table("应处理额 N(4), 实际处理额 N(4), 余额 N(4), 处理号 N(2), 处理数据表 C(8)",
                           {"10|10|0|1|jan", "20|5|15|1|x", "15|12|3|2|feb"});
  // Rows are totalled per 处理号, so pass 1 has 10+20 = 30. A balance remains after pass 2, so the
  // next pass is 3.
  EXPECT_EQ(shown(sumdeduct0(context, table, "")),
            "汇总应补(扣)数据表:§"
            "[处理号]1 [应处理额]30 [应处理个数]2 [实际处理额]15 [实际处理个数]2 [余额]15 [余额个数]1 [处理目的表]jan§"
            "[处理号]2 [应处理额]15 [应处理个数]1 [实际处理额]12 [实际处理个数]1 [余额]3 [余额个数]1 [处理目的表]feb§"
            "余额的待补扣处理号为3§");
  // The one row left has a balance of 0, so the report ends as finished.
  table.truncate(1);
  EXPECT_THAT(shown(sumdeduct0(context, table, "")), testing::EndsWith("§处理完毕§"));
}

}  // namespace
}  // namespace quarn
