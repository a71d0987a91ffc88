/*
 * Checks the report that compares two record sets by key, and the helpers that filter its lines
 * and find repeated ones. The fixture stores two small tables and settings that join them; a test
 * changes the settings, writes the report to a file or to the log, and checks the text and the
 * messages. Since the tables differ in record order, field widths, letter case and doubled keys,
 * one pair covers most sections of the report.
 */
#include "core/screen_log.h"
#include "platform/files/file_operations.h"
#include "queries/comparison/comparison_run.h"
#include "queries/comparison/report_filter.h"
#include "support/queries/output_test.h"

namespace quarn {
namespace {

using testing::HasSubstr;

class ComparisonTest : public OutputTest {
 protected:
  ComparisonTest() {
    // Key b has no partner because the other table has a capital B, while 1 and 2 match in spite
    // of the different field widths.
    store("a", "BH C(2), XM C(4), X N(3)", {"1|甲|10", "2|乙|20", "b|丙|30"});
    // Key 2 comes twice. Its first record, 丁 with 21, is the one that gets compared, so 乙 appears
    // only among the duplicates.
    store("b", "BH C(5), XM C(4), X N(3), T C(4)", {"2|丁|21|20x", "1|甲|11|9", "2|乙|20|", "B|丙|30|"});
  }

  std::string report(std::vector<std::string> chosen_items = {}) {
    // A report that is already there leads to a question before it is replaced, so the answer has
    // to be ready beforehand.
    if (exists("r.txt")) host.answers = {Answer::Yes};
    write_comparison_report(engine, comparison, {.chosen_items = std::move(chosen_items)});
    return text_file("r.txt");
  }

  ComparisonSettings comparison{
      .sets = {{{.record_set = "a", .key = "BH", .name = "XM"}, {.record_set = "<<b>>", .key = "BH", .name = "XM"}}},
      .report_file = "r.txt"};
};

TEST_F(ComparisonTest, WritesEverySection) {
  // This condition finds nothing: 10 + 1 equals 11 and 20 + 1 equals 21. The comparison of the
  // plain field X further down does find both records.
  comparison.sets[0].values = "X+1";
  comparison.sets[1].values = "X";
  const std::string listed = "个,与记录集(表)2中相应的元素值对比情况列表如下：";
  EXPECT_EQ(
      report({"X", "____记录号"_gbk}),
      "§时间:2024.03.15 09:30:00对比查询"
      "§记录集(表)1:a  名称字段:XM  主键:BH共有记录: 3 个未发现有主键重复的记录"
      "§记录集(表)2:<<b>>  名称字段:XM  主键:BH共有记录: 4 个其中发现有主键重复的记录有2个,主键值有1个,分别是："
      "§记录号\tBH\tXM\tX\tT§1\t2\t丁\t21\t20x§3\t2\t乙\t20\t§"
      "§记录集(表)1和记录集(表)2之间元素记录的比较："
      "§在记录集(表)1中有在记录集(表)2中找不到的元素记录为 1 个§记录号\tBH\tXM\tX§3\tb\t丙\t30§"
      "§在记录集(表)2中有在记录集(表)1中找不到的元素记录为 1 个§记录号\tBH\tXM\tX\tT§4\tB\t丙\t30\t§"
      "§***共有元素记录的记录集(表)1各记录名称值与记录集(表)2各记录名称值的比较条件:XM<>XM"
      "§在记录集(表)1中找到的符合字段表达式比较条件的元素记录是 1 " +
          listed +
          "§记录号\tBH\tXM\tXM\t'=>'\t记录集（表）2.XM§2\t2\t乙\t乙\t=>\t丁§"
          "§***共有元素记录的记录集(表)1字段表达式值与记录集(表)2字段表达式值的比较:X+1<>X"
          "§****所有记录集(表)1中都找不到符合字段表达式比较条件的元素记录"
          "§字段比较:§记录集(表)1字段有3个§记录集(表)2字段有4个§其中记录集(表)1所有的字段在记录集(表)2中都能找到"
          "§其中记录集(表)2的字段在记录集(表)1中找不到的有1个字段，分别是：T§两个记录集(表)共有的字段为：BH,XM,X"
          "§§§**********************"
          "§***********************共有记录的各共有字段对比时“以字段为先”样式的对比报告************************"
          "§两个记录集(表)欲对比的共有2个字段的字段值比较情况:比较符(<>)§***共有元素记录的比较字段值:X"
          "§在记录集(表)1中找到的符合字段表达式比较条件的元素记录是 2 " +
          listed +
          "§记录号\tBH\tXM\tX\t'=>'\t记录集（表）2.X§1\t1\t甲\t10\t=>\t11§2\t2\t乙\t20\t=>\t21§"
          "§***********************§***********************共有记录的各字段(表达式）对比时“以记录为先”样式的对比报告"
          "（列表）,注意：序号是“记录集（表）1”中的记录号*****"
          "§****************************提示：可将下述内容复制至表中，按括号中的“比较字段列”排序整理*****"
          "§1\t1\t甲\t10\t=>\t11\t(X)§2\t2\t乙\t乙\t=>\t丁\t(XM)§2\t2\t乙\t20\t=>\t21\t(X)§");
  EXPECT_EQ(take_messages(), "已形成文件r.txt");
}

TEST_F(ComparisonTest, OutputListsAreComputedOnceForEachRunAndExplained) {
  // The two lines of values are two comparisons, and both use X as the output list has made it.
  // Record 1 has 10, doubled to 20, and X/2 gives 10 again; applying the list twice would give 20.
  comparison.sets[0] = {.record_set = "a", .output_list = "X=X*2,left(BH,1)", .key = "BH", .values = "X/2\r\nX"};
  comparison.sets[1].values = "T";
  comparison.comparison = ">";
  const std::string first = report();
  EXPECT_THAT(
      first,
      HasSubstr("§ *****记录集（表）1->__expval=X/2§***以下字段代号中所代表意义:\n"
                "****注：X 代表 X=X*2\n****注：____ABC2 代表 left(BH,1)\n"
                "§记录号\tX\t____ABC2\t记录集（表）1扩展.__expval\t记录集（表）2.XM\t记录集（表）2.T§1\t20\t1\t10"));
  EXPECT_THAT(first, testing::Not(HasSubstr("以记录为先")));
  // A number against text is reported in a message, but the comparison is made all the same and
  // lists record 1.
  EXPECT_THAT(take_messages(), HasSubstr("“__expval”与“T”两边的数据类型不一致"));
  // The settings and stored tables must come out of a run unchanged, otherwise X would be doubled
  // again.
  EXPECT_EQ(report(), first);
}

TEST_F(ComparisonTest, MatchesManyNumericKeysByValue) {
  std::vector<std::string> rising;
  std::vector<std::string> falling;
  // One table holds 0 to 99 rising, the other 100 to 1 falling.
  for (int key = 0; key < 100; ++key) {
    rising.push_back(std::to_string(key));
    falling.push_back(std::to_string(100 - key));
  }
  store("a", "K N(3)", rising);
  store("b", "K N(6,2)", falling);
  comparison.sets = {{{.record_set = "a", .key = "K"}, {.record_set = "b", .key = "K"}}};
  // Only 0 and 100 lack a partner. The decimals of the second key differ, so 1 and 1.00 have to
  // match by value rather than by their text.
  EXPECT_THAT(report(),
              testing::AllOf(HasSubstr("为 1 个§记录号\tK§1\t0§"), HasSubstr("为 1 个§记录号\tK§1\t100.00§")));
}

TEST_F(ComparisonTest, GoesOnAfterKeysOfDifferentTypesAndWithoutASet) {
  // Without a key the record number is used, which is numeric and cannot be matched with the text
  // key of the other set. The record sections are left out, and the report goes on with the
  // fields.
  comparison.sets[0].key = "";
  EXPECT_THAT(report(), HasSubstr("元素记录的比较：§字段比较:"));
  EXPECT_THAT(take_messages(), HasSubstr("无法正常运行"));
  EXPECT_FALSE(context.executeready);

  // With no second set there is nothing to compare, so the report ends after describing the first.
  comparison.sets[1].record_set = "nosuch";
  EXPECT_THAT(report(), testing::EndsWith("主键:____记录号共有记录: 3 个未发现有主键重复的记录"));
  EXPECT_EQ(take_messages(), "nosuch记录集表达式无法被解析 | 已形成文件r.txt");
}

TEST_F(ComparisonTest, AReportInTheScreenLogEndsItsLastLine) {
  // Naming this folder makes the log go to a file as well, and both must receive the same text.
  settings.jb_workrecorddir = program_folder;
  comparison.sets[1].record_set = "nosuch";
  comparison.report_file = "<s>";
  write_comparison_report(engine, comparison, {});
  log_event(context, "next");
  // The report itself ends without a line break, as the test before shows. One has to be added, or
  // the next event would continue its last line.
  const std::string glued = "共有记录: 3 个未发现有主键重复的记录§时间:2024.03.15 09:30:00next§";
  EXPECT_THAT(take_log(), testing::EndsWith(glued));
  EXPECT_THAT(shown(contents(run_log_file(program_folder, host.clock.date()))), testing::EndsWith(glued));

  // A filtered report already ends its last line, so no second break may follow.
  comparison.filter = "x";
  write_comparison_report(engine, comparison, {});
  EXPECT_THAT(take_log(), testing::EndsWith("未发现有主键重复的记录§"));
}

TEST_F(ComparisonTest, AnEmptyNameNamesTheFolderWhenThereIsNoDesktop) {
  comparison.report_file = "";
  const Path file = context.folders.desktop / "TEMP.TXT";
  for (const bool has_desktop : {true, false}) {
    context.folders.has_desktop = has_desktop;
    // With the file gone, the second round is not asked whether to replace it.
    delete_file(context.files, file);
    write_comparison_report(engine, comparison, {});
    EXPECT_EQ(take_messages(), has_desktop ? "已形成文件TEMP.TXT在桌面上" : "已形成文件" + to_utf8(file.text()));
  }

  // Names are looked up regardless of case, so a report of an earlier version is replaced, and no second one made.
  delete_file(context.files, file);
  const Path earlier = context.folders.desktop / "TEMP.txt";
  write_file(context.files, earlier, "earlier");
  // The loop has left the desktop switched off, so the message gives the full path, and it must be
  // that of the file found, with its own spelling.
  host.answers = {Answer::Yes};
  write_comparison_report(engine, comparison, {});
  EXPECT_EQ(take_messages(), "已形成文件" + to_utf8(earlier.text()));
  const std::vector<FileInfo> desktop = context.files.list(context.folders.desktop);
  ASSERT_EQ(desktop.size(), 1);
  EXPECT_EQ(desktop[0].path, earlier);
  EXPECT_THAT(contents(earlier), testing::Not("earlier"));
}

TEST_F(ComparisonTest, FilterLinesMatchWholeCells) {
  // The last line is far longer than usual and has the unwanted cell at its very end, so it is
  // dropped only if it is examined whole.
  const std::string long_line = std::string(9000, 'x') + "\t=>";
  // The line a=> stays because its cell is not exactly =>. A condition with a tab must match
  // neighbouring cells, so k?\t2 removes the line with k9 and 2. Blanks after a condition and
  // empty conditions are ignored.
  EXPECT_EQ(shown(filtered_report("\r\na\t=>\tb\r\n \t\r\na=>\r\n1\tk9\t2\nkept\r\n" + long_line, "=> \r\n\r\nk?\t2")),
            "**************************§本核对结果的滤除条件如下：§=>§k?\t2§**********************§§§a=>§kept§");
  EXPECT_EQ(shown(repeated_lines_tip("a\r\nb\r\na\ra", 6)), "第3行,本行内容的重复行：1,4");
  EXPECT_EQ(shown(repeated_lines_tip("a\r\n", 3)), "第2行,未发现有重复行");
}

}  // namespace
}  // namespace quarn
