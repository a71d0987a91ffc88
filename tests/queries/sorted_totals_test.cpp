/*
 * Checks sorttotalsjk, which sorts a record set, merges neighbouring records of equal group value
 * into totals and writes them to a table, a text or the screen. The helper returns whether output
 * was made, and the tests then compare the stored result, messages and log. The condition BH<'05'
 * takes in all four records.
 */
#include "queries/sorted_totals.h"

#include "core/tables/table_files.h"
#include "support/queries/output_test.h"

namespace quarn {
namespace {

class SortedTotalsTest : public OutputTest {
 protected:
  bool run(std::string_view outputs, std::string_view sort, std::string_view groups, std::string output) {
    return sorttotalsjk(engine, {"<<pay>>(BH<'05')", to_gbk(outputs), to_gbk(sort), to_gbk(groups), std::move(output)});
  }
};

TEST_F(SortedTotalsTest, TotalsAdjacentRecordsInTheSortedOrder) {
  // A lone comma as group totals everything, so 奖金 gives 114, while the starred 科室 keeps the first
  // record's 0 instead of summing to 4. Unsorted departments alternate and stay four rows. A sort
  // of ,部门 brings equal values together in order of first appearance.
  const std::array<std::string, 4> cases[] = {
      {"部门,*科室,奖金", "", ",", "销售部|0|114"},
      {"部门,奖金", ",部门", "部门", "销售部|10; 财务部|104"},
      {"部门,倍=奖金*2", "部门,倍", "部门", "财务部|208; 销售部|20"},
      {"部门,奖金", "", "部门", "销售部|10; 财务部|99; 销售部|0; 财务部|5"},
      {"BH", "部门[/D],工资", "", "03; 01; 04; 02"},
  };
  for (const auto& [outputs, sort, groups, expected] : cases) {
    EXPECT_TRUE(run(outputs, sort, groups, "out"));
    EXPECT_EQ(text_of(stored("out")), expected);
  }
}

TEST_F(SortedTotalsTest, ReportsAndWritesEveryKindOfName) {
  run("奖金", ",部门", "部门", "out.txt");
  EXPECT_EQ(take_log(),
            "记录集（分组排序)汇总:§<<pay>>(BH<'05') 输出字段表达式列表:奖金 排序字段表达式:部门(系压缩式排序)  "
            "汇总字段:部门 生成文件:out.txt§");
  run("奖金", "", ",", "out.txt>");
  EXPECT_EQ(text_file("out.txt"), "§奖金§10§104§§奖金§114§");
  run("奖金", "", ",", "<S>");
  EXPECT_THAT(take_log(), testing::EndsWith("汇总字段:, 已输出至屏幕§该文本文件内容如下：§§奖金§114§"));

  store("out", "X N(1)");
  fhwriteaccessory(context, "out", "formulas");
  // The 3 in parentheses becomes the first byte of the table file, and the accessory of the
  // replaced table survives.
  run("奖金", "", ",", "out.dbf(3)>+");
  EXPECT_EQ(contents(program_folder / "out.dbf").front(), '\x03');
  EXPECT_EQ(fhreadaccessory(context, "out"), "formulas");
}

TEST_F(SortedTotalsTest, WritesNothingWhereAnItemIsNotFiniteOnSomeRecord) {
  for (const char* value : {"10/奖金", "工资/0"}) {
    // The bad expression is placed in turn in the outputs, the sort and the groups.
    const std::array<std::string, 3> lists[] = {
        {std::string("部门,倍=") + value, "", ""}, {"部门,奖金", value, ""}, {"部门,奖金", "", value}};
    for (const auto& [outputs, sort, groups] : lists) {
      EXPECT_FALSE(run(outputs, sort, groups, "out.dbf")) << outputs << sort << groups;
      EXPECT_EQ(take_messages(),
                "表达式[(" + std::string(value) + ")]无法计算\n请检查表达式/字段/字段类型等方面是否有问题");
      EXPECT_THAT(take_log(), testing::EndsWith("无法形成文件:out.dbf§"));
      EXPECT_FALSE(exists("out.dbf"));
    }
  }
}

TEST_F(SortedTotalsTest, LogsWhatWasNotWritten) {
  EXPECT_FALSE(run("", "", "", "no/out.dbf"));
  EXPECT_EQ(take_messages(), "no/out.dbf的目录不存在,故无法生成本文件\r\n");
  EXPECT_FALSE(run("", "", "", ""));
  const FileLock editor = context.locks.acquire(store("out", "X N(1)"), Access::Window);
  // Drops the log of the earlier failures, so the line checked below can only come from the run
  // that throws.
  take_log();
  EXPECT_THROW(run("", "", "", "out"), Error);
  EXPECT_THAT(take_log(), testing::EndsWith("无法形成文件:out§"));
}

}  // namespace
}  // namespace quarn
