/*
 * Checks the printing of grouped records in its various modes, as text, tables, sheets, one file
 * for each group or log output. A test adjusts the shared query settings, runs them with a mode
 * and a target, and then reads back the files, log or messages that result. The settings stay
 * changed between runs of one test, so the order of the steps within it matters. In the expected
 * texts § stands for a line break and \f ends a page.
 */
#include "queries/element_fields.h"
#include "queries/outprint.h"
#include "queries/query_functions.h"
#include "queries/query_options.h"
#include "support/queries/output_test.h"
#include "support/table/readers.h"

namespace quarn {
namespace {

const std::string kSubject = "§主题:T§打印时间:2024.03.15-09:30:00";

class CardListing : public OutputTest {
 protected:
  // Mode and target are set anew for each run; all other settings are taken as the test has left
  // them.
  void run(PrintMode mode, std::string_view output) {
    query.cx_dyfs = static_cast<int>(mode);
    query.cx_scwjm = to_gbk(output);
    outprint(engine, query);
  }

  // Appended, so that no source line follows.
  std::string text(PrintMode mode) {
    // Since the run appends, the text of an earlier one would otherwise stand before the new text.
    delete_file(context.files, program_folder / "out.txt");
    run(mode, "out.txt>");
    return text_file("out.txt");
  }

  // Groups by 部门, lists XM and 奖金, and totals 工资 under the name 额, with three records to a line.
  QuerySettings query{.cx_btm = "T",
                      .cx_jlj = "<<pay>>",
                      .cx_pagenumber = 2,
                      .cx_fzhzzd = "部门"_gbk,
                      .cx_sczd = "XM,奖金"_gbk,
                      .cx_hjzd = "额=工资"_gbk,
                      .cx_mhjls = 3};
};

TEST_F(CardListing, CanBeCalledByName) {
  register_query_functions(engine);
  const std::string expected = text(PrintMode::Continuous);
  // The direct run has just written this file, and the call by name appends as well.
  delete_file(context.files, program_folder / "out.txt");
  const std::string mode = std::to_string(static_cast<int>(PrintMode::Continuous));
  EXPECT_EQ(eval("makecard('T','pay','部门','XM,奖金','额=工资',3,0," + mode + ",'out.txt>')"), "T");
  EXPECT_EQ(text_file("out.txt"), expected);
}

TEST_F(CardListing, ListsGroupsRunningOnOrByPages) {
  // The grand total is the sum of the groups, 2040.00 + 1300.50, and the groups are sorted by
  // their value.
  EXPECT_EQ(text(PrintMode::Continuous), kSubject +
                                             "§打印字段:XM,奖金(共    4个)§汇总:额=工资= 3340.50"
                                             "§1 财务部:2个§李四   99 赵六    5 § [合计]额: 2040.00"
                                             "§2 销售部:2个§张三   10 王小五  0 § [合计]额: 1300.50");
  query.cx_mhjls = 1;
  // A text field cannot be summed, so its total is the number of records: 4 in all and 2 in each
  // group.
  query.cx_hjzd = "XM";
  // The first record belongs to 销售部, so that group now leads.
  query.cx_fzscxpx = static_cast<int>(GroupingOrder::FirstAppearance);
  const std::string page = kSubject + "§打印字段:XM,奖金§(计2个)";
  EXPECT_EQ(text(PrintMode::PagePerGroup), "§" + kSubject + "(共    4个)§汇总:XM= 4\f§1 销售部" + page +
                                               "§张三   10 §王小五  0 § [合计]XM: 2\f§2 财务部" + page +
                                               "§李四   99 §赵六    5 § [合计]XM: 2\f");
}

TEST_F(CardListing, WithoutOutputFieldsListsTheGroupTotals) {
  query.cx_sczd = "";
  query.cx_hjzd = "XM,奖金"_gbk;
  EXPECT_EQ(text(PrintMode::Outline), kSubject +
                                          "§打印字段:(共    4个)§汇总:XM= 4§汇总:奖金= 114§[分组合计]:§"
                                          "§财务部:1:(个数_NUM)2,3:(奖金)104§销售部:1:(个数_NUM)2,3:(奖金) 10§");
  // A folder as target gets the same listing in temp.txt; out.txt is still there from the run
  // before.
  run(PrintMode::FilePerGroup, "folder");
  EXPECT_EQ(text_file("folder/temp.txt"), text_file("out.txt"));
}

TEST_F(CardListing, NumbersAnOutlineEvenFromAZeroValue) {
  query.cx_fzhzzd = "科室,部门"_gbk;
  query.cx_sczd = "BH";
  query.cx_hjzd = "奖金"_gbk;
  // With 0 the records of a group are not broken into lines, so 02 and 04 stand side by side.
  query.cx_mhjls = 0;
  // Numbers come from the position of a group, not from its value, so the group with value 0 is
  // number 1 and its subgroup 1.1.
  EXPECT_EQ(text(PrintMode::Outline), "§" + kSubject +
                                          "§打印字段:BH(共    4个)§汇总:奖金= 114"
                                          "§1 0 (小计1个,奖金: 10)§1.1 销售部 (小计1个,奖金: 10)§    01 "
                                          "§2 1 (小计2个,奖金: 104)§2.1 财务部 (小计2个,奖金: 104)§    02  04 "
                                          "§3 2 (小计1个,奖金: 0)§3.1 销售部 (小计1个,奖金: 0)§    03 ");
}

TEST_F(CardListing, AnOutlineKeepsGroupsApartWhoseValuesRunTogetherAlike) {
  // 1 with 12 and 11 with 2 both read 112 when joined. The first and third records form one group
  // of two, and the second must not be counted with them.
  store("pay", "A C(2), B C(2)", {"1|12", "11|2", "1|12"});
  query = {.cx_jlj = "<<pay>>", .cx_pagenumber = 2, .cx_fzhzzd = "A,B", .cx_sczd = "A"};
  EXPECT_THAT(text(PrintMode::Outline), testing::HasSubstr("§1 1 (小计2个)"));
}

TEST_F(CardListing, WithoutGroupFieldsAFolderGetsOneFile) {
  query.cx_fzhzzd = query.cx_hjzd = "";
  // The name of the folder decides the kind of file: dbf gives a table, xls a sheet.
  run(PrintMode::FilePerGroup, "dbf");
  EXPECT_EQ(stored("dbf/temp").row_count(), 4);
  // Records that are not grouped at all go into a folder only when it is there.
  query.cx_sczd = "";
  context.files.create_folders(program_folder / "xls");
  run(PrintMode::FilePerGroup, "xls");
  EXPECT_TRUE(exists("xls/temp.xls"));
  run(PrintMode::FilePerGroup, "<S>");
  EXPECT_THAT(take_log(), testing::HasSubstr("§[XM]: 张三§"));

  query.cx_sczd = "XM";
  // temp.xls is a file, so no folder can be made below it. That is to be reported once as the
  // cause, without a second message that no file was made.
  run(PrintMode::FilePerGroup, "xls/temp.xls/below");
  EXPECT_THAT(take_messages(),
              testing::AllOf(testing::HasSubstr("无法制造该目录:"), testing::Not(testing::HasSubstr("未形成文件"))));
  EXPECT_FALSE(context.executeready);
}

TEST_F(CardListing, LabelsAndListsHoldARecordForEachTotalledGroup) {
  query.cx_sczd = "奖金"_gbk;
  const std::string head = "§主题:T§打印字段为:部门,奖金,额=工资§输出记录数:2个";
  // The record for a group takes its plain fields from the first record of that group and 额 from
  // the total, here 99 of 李四 beside 2040.00 for both.
  const std::string first = "§[部门]财务部§[奖金]99§[XM]李四§[BH]02§[额]2040.00§";
  const std::string second = "§[部门]销售部§[奖金]10§[XM]张三§[BH]01§[额]1300.50§";
  EXPECT_EQ(text(PrintMode::Labels), head + first + second);
  EXPECT_EQ(text(PrintMode::PagePerLabel), head + first + "\f" + second + "\f");
  EXPECT_EQ(text(PrintMode::List), "§部门\t奖金\t额§财务部\t99\t2040.00§销售部\t10\t1300.50§");
  EXPECT_EQ(text(PrintMode::PlainData), "财务部992040.00§销售部101300.50§");

  // Without a totalled field the groups are not reduced to one record, so all four appear, in
  // group order.
  query.cx_hjzd = "";
  run(PrintMode::Outline, "out.dbf");
  EXPECT_EQ(text_of(stored("out")), "财务部|99|李四|02; 财务部|5|赵六|04; 销售部|10|张三|01; 销售部|0|王小五|03");
  // This first byte marks a dBASE III table without memos.
  EXPECT_EQ(contents(program_folder / "out.dbf").front(), '\x03');
}

TEST_F(CardListing, WritesAFileForEachGroupWithoutOverwritingAnother) {
  query.cx_hjzd = "";
  // Neither the capital letter nor the closing slash may hide that this folder asks for tables.
  run(PrintMode::FilePerGroup, "Dbf/");
  EXPECT_EQ(text_of(stored("Dbf/销售部")), "销售部|张三|10|01; 销售部|王小五|0|03");
  EXPECT_THAT(take_log(), testing::StartsWith("生成文件:Dbf/财务部.dbf§生成文件:Dbf/销售部.dbf§"));

  run(PrintMode::FilePerGroup, "xls");
  const std::vector<std::string> sheet = read_with_xlrd(program_folder / "xls/财务部.xls"_gbk);
  ASSERT_EQ(sheet.size(), 4);
  // The tables carry BH in addition to the chosen fields, the sheets do not.
  EXPECT_THAT(sheet[1], testing::Not(testing::HasSubstr("BH")));

  // The group value has the form of a path that leads out of the folder. The slash is dropped from
  // the file name but kept in the heading.
  query.cx_fzhzzd = "'../'+部门"_gbk;
  // Each run of equal neighbours is now a group of its own. The departments alternate in the four
  // records, so each name comes up twice, and the second file gets _1 instead of replacing the
  // first.
  query.cx_fzscxpx = static_cast<int>(GroupingOrder::Runs);
  run(PrintMode::FilePerGroup, "texts");
  EXPECT_EQ(text_file("texts/..销售部_1.txt"), "§3 ../销售部" + kSubject + "§打印字段:XM,奖金§(计1个)§王小五  0 \f");
  EXPECT_EQ(context.files.list(program_folder / "texts").size(), 4);
  EXPECT_EQ(take_messages(), "");
}

TEST_F(CardListing, CompletesAListWithTheElementFields) {
  const Table table = stored("pay");
  // Stray commas are dropped, XM goes to the front and BH to the end.
  EXPECT_EQ(addxmjqdjh(settings, table, ",a,"), "XM,a,BH");
  EXPECT_EQ(addxmjqdjh(settings, table, "a", ElementFields::BothLast), "a,XM,BH");
  // An expression assigned to XM counts as XM, so it is not added again.
  EXPECT_EQ(addxmjqdjh(settings, table, "XM=trim(XM)"), "XM=trim(XM),BH");
  // The table has no BH, and then XM is not added either.
  EXPECT_EQ(addxmjqdjh(settings, make_table("XM C(1)"), "a"), "a");
}

}  // namespace
}  // namespace quarn
