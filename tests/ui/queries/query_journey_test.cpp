/*
 * Drives the windows for single queries and for comparisons of two record sets through menus,
 * named boxes and keys, then checks the screen log, the table shown and the files on disk. Most
 * tests begin with store_pay, whose few wages let each sum be worked out by hand. Calls made
 * directly on the shell, an editor or a window go through act, and the boxes a step raises are
 * taken by answer or expect_message before the next step. Both kinds of window answer to the name
 * INQUIRE, and a star at the end of its title marks changes not yet saved.
 */
#include <QMdiSubWindow>

#include "core/text/replacement_lines.h"
#include "platform/files/file_operations.h"
#include "platform/language/interpreter.h"
#include "queries/query_file.h"
#include "support/journey/editor_journey.h"
#include "support/table/readers.h"
#include "ui/core/replacer_drop.h"
#include "ui/queries/query_statement.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class QueryJourney : public EditorJourney {
 protected:
  // The leading * marks the last record as deleted. Queries and sums over a view leave it out,
  // while a sum over the file counts it: 1 + 20 + 300 = 321 visible, 4321 with the 4000. 乙 occurs
  // twice so that grouping has something to add up.
  Path store_pay() {
    return store("pay.dbf", make_table("部门 C(4), 工资 N(4)", {"乙|1", "甲|20", "乙|300", "*甲|4000"}));
  }

  void open_query(const Path& file) {
    act([&] { shell().services.openinquire(file); });
  }
  void close_front() {
    act([&] { shell().windows.curef()->close(); });
  }
  // In the expression builder that is open.
  void build(std::string_view text) {
    fill("Edit1", text);
    click("好了");
  }
  void run_grid_command(GridCommand command) {
    act([&] { editors().grid_commands.run(command, editor(), {}); });
  }
};

TEST_F(QueryJourney, DefinesRunsSavesAndReopensAQuery) {
  store_pay();
  menu({"数据/过程/查询文件", "新建单记录集查询"});
  EXPECT_FALSE(find("输出至文件或浏览").isEnabled());
  // The line end enters the text, and only then is the bare name put into the brackets of a record
  // set.
  fill("cx_jlj", "pay\n");
  EXPECT_EQ(text_in("cx_jlj"), "<<pay>>");
  fill("cx_bjfzzd", "部门");
  fill("cx_bthjzd", "工资");
  click("jzhzgs");
  fill("cx_scwjm", "<S>");
  click("输出至文件或浏览");
  // The file through which the output reaches the screen log is the program's own, and no message names it.
  EXPECT_EQ(box_text(), "已输出至屏幕");
  expect_message("");
  EXPECT_THAT(log(), HasSubstr("***表体合计字段:工资\r\n已输出至屏幕\r\n该文本文件内容如下：\r\n"));
  // 乙 adds up to 1 + 300 = 301; 甲 stays at 20 because its other record, the 4000, is deleted. The
  // groups are ordered by key in GBK, not as stored, so 甲 comes first.
  EXPECT_THAT(log(), HasSubstr("部门\t工资\r\n甲\t20\r\n乙\t301\r\n"));
  EXPECT_THAT(log(), testing::Not(HasSubstr("~")));

  close_front();
  answer("数据已有变动，是否存储？", Answer::Yes);
  press("Esc");
  ASSERT_TRUE(is_open("INQUIRE")) << "a cancelled save must keep the window";
  // The name is taken beforehand, so that choosing q.x raises the question about an existing file
  // only if .inq replaces the extension. The old content is no query: reopening it further down
  // proves that the save overwrote it.
  const Path file = write_data_file("q.inq", "another query");
  click("确定参数并退出");
  choose_file(data_folder / "q.x");
  answer("已存在相同的文件名", Answer::Yes);
  EXPECT_FALSE(is_open("INQUIRE"));

  // The table changes after the query was saved. The output 丙|7 therefore shows that a query file
  // keeps the expressions and reads the records anew at each run.
  store("pay.dbf", make_table("部门 C(4), 工资 N(4)", {"丙|7"}));
  open_query(file);
  EXPECT_THAT(text_in("INQUIRE"), testing::StartsWith("q.inq<路径:"));
  fill("cx_scwjm", "out.dbf");
  click("输出至文件或浏览");
  expect_message("已输出文件");
  EXPECT_EQ(shown(), "丙|7");

  // out.dbf is still open from the output just shown, so a second output to it has to be refused.
  open_query(file);
  click("输出至文件或浏览");
  expect_message("正在使用中，请退出再生成");
}

TEST_F(QueryJourney, AnOutputByNameOffersItsTextInTheViewer) {
  store_pay();
  const Path out = data_folder / "out.txt";
  act([&] {
    // out.text() is GBK already. It is turned into UTF-8 first so that the whole statement is
    // converted to GBK just once.
    context().interpreter.evaluate(
        to_gbk(R"(outprint("T","<<pay>>",2,"","","",0,0,"","","",1,0,1,")" + to_utf8(out.text()) + "\")"));
  });
  expect_message("已输出为");
  answer("是否打开该文件", Answer::Yes);
  EXPECT_THAT(to_utf8(find<TextBox>("Edit1").value()), HasSubstr("(记录集来源:<<pay>>)"));
}

TEST_F(QueryJourney, ABoxOffersCopyAndPasteOnlyWhenTheyHaveSomethingToDo) {
  context().settings.jbxx_keyinputmacro = "[{}]";
  menu({"数据/过程/查询文件", "新建单记录集查询"});
  LineBox& box = find<LineBox>("cx_btm");
  act([&] { box.set_value("ab"); });
  // With an empty clipboard and nothing selected, neither copying nor pasting has anything to work
  // on, which leaves the string macros as the single bar.
  set_clipboard_text("");
  right_click(box);
  EXPECT_THAT(popup_bars(), ElementsAre("（所选内容）快捷字符串处理"));
  press("Esc");

  act([&] { box.select({0, 1}); });
  right_click(box);
  choose({"复制"});
  EXPECT_EQ(clipboard_text(), "a");
  // A selection is a start and a length in bytes, so {1, 1} is the "b" of "ab". Pasting the copied
  // "a" over it gives "aa".
  act([&] { box.select({1, 1}); });
  right_click(box);
  choose({"粘贴"});
  EXPECT_EQ(text_in("cx_btm"), "aa");
}

TEST_F(QueryJourney, OnlyASaveToItsOwnFileMakesAWindowUnchanged) {
  store_pay();
  const Path file = data_folder / "q.inq";
  write_query_file(context().files, file, QuerySettings{.cx_btm = "old", .cx_jlj = "<<pay>>", .cx_pagenumber = 2});
  open_query(file);
  // End moves the box to its last choice, which needs several grouping fields. This query has
  // none, so the choice is refused and the box falls back to printing without pages.
  act([&] { find("cx_dyfs").setFocus(); });
  press("End");
  expect_message("使用多级分组编号时必须有多个分组字段表达式");
  EXPECT_EQ(text_in("cx_dyfs"), "不分页打印");

  ReplacementLines lines("{old}=>{new}");
  // The drop lands on cx_jlj, yet the text replaced is the title in cx_btm: the replacer works on
  // the whole query, whichever box it is dropped on.
  act([&] { drop_replacer_on(&find("cx_jlj"), lines); });
  expect_message("已替换操作累计1次");
  // Writing a copy leaves the window tied to q.inq, whose content still differs, so the star
  // stays.
  press("Ctrl+W");
  choose_file(data_folder / "copy.inq");
  EXPECT_THAT(text_in("INQUIRE"), EndsWith(">*"));
  // A save that fails must keep the star too, or closing would drop the change without a question.
  // Once the file is writable again, the save clears the star and close_front meets no question.
  context().files.set_permissions(file, 0444);
  press("Ctrl+S");
  expect_message("q.inq");
  EXPECT_THAT(text_in("INQUIRE"), EndsWith(">*"));
  context().files.set_permissions(file, 0644);
  press("Ctrl+S");
  close_front();
  EXPECT_FALSE(is_open("INQUIRE"));
  EXPECT_EQ(std::get<QuerySettings>(read_query_file(context().files, file).value()).cx_btm, "new");
}

TEST_F(QueryJourney, KeepsQueriesWithATable) {
  const Path file = store_pay();
  open(file);
  run_grid_command(GridCommand::StoredQueries);
  click("新增");
  fill("cx_btm", "按部门");
  fill("cx_bjfzzd", "部门");
  fill("cx_scwjm", "out.dbf");
  click("确定参数并退出");
  press("Ctrl+S");
  close_editor();

  open(file);
  // The edit is not saved before the query runs. 丙 in the result shows that a query kept with a
  // table reads the rows of the editor, not those on disk.
  type_into(0, "部门", "丙\n");
  run_grid_command(GridCommand::StoredQueries);
  click("复制新增");
  EXPECT_EQ(find<ListBox>("list1").current_item(), "复制:按部门"_gbk);
  click("edit");
  click("输出至文件或浏览");
  expect_message("已输出文件");
  EXPECT_FALSE(is_open("INQUIRE"));
  // No field was chosen to be summed, so the second column is 1 for each group of one record
  // rather than its wage.
  EXPECT_EQ(shown(), "丙|1; 甲|1; 乙|1");
}

TEST_F(QueryJourney, AScriptStatementGetsItsSettingsBackOnlyWhenTheyChanged) {
  store_pay();
  std::optional<QuerySettings> edited;
  // The call returns its result only when the window closes, so edited is assigned during the
  // click that closes it, not when act returns. It stays empty if nothing was changed.
  const auto edit = [&] {
    edited = edit_query_statement(shell(), {.cx_jlj = "<<*记录集.p>>"_gbk}, {{"<<*记录集.p>>"_gbk, "<<pay>>"}});
  };
  act(edit);
  EXPECT_FALSE(is_open("run"));
  click("确定参数并退出");
  EXPECT_FALSE(edited);
  act(edit);
  click("bjysfz");
  click("确定参数并退出");
  EXPECT_EQ(edited.value().cx_dybym, 1);
}

TEST_F(QueryJourney, ComparesAnEditorsRowsWithATable) {
  store_pay();
  open("部门 C(4), 工资 N(4)", {"甲|21", "丁|5"});
  EditorWindow& source = editor();
  menu({"数据/过程/查询文件", "新建双记录集记录的对比查询"});
  // The two windows are moved apart so that both the box and the rows of the editor can be reached
  // by the mouse. The drag goes from the box to the rows, with the target converted to coordinates
  // of the box.
  WindowList::frame_of(source)->move(0, 0);
  WindowList::frame_of(find("INQUIRE"))->move(60, 150);
  QWidget& box = find("chkdbfedit1");
  drag(box, {5, 5}, box.mapFromGlobal(source.mapToGlobal(QPoint(20, 60))));
  expect_message("该数据表所有可见记录2个已被吸取");
  fill("chkdbfedit2", "pay\t");
  EXPECT_EQ(text_in("chkdbfedit2"), "<<pay.dbf>>");
  fill("combo1", "部门");
  fill("combo3", "部门");
  click("command6");
  // The first click opens the list of common fields and the second closes it, taking over the
  // selection. Rows count from 0, so row 1 is 工资.
  click("command8");
  find<ListBox>("list1").select_rows({1});
  click("command8");
  EXPECT_EQ(text_in("command8"), "选择多项(已1项)共有字段以对比");
  fill("text3", "<S>");
  click("生成对比报告文本");
  EXPECT_EQ(box_text(), "已输出至屏幕");
  expect_message("");
  EXPECT_THAT(log(), HasSubstr("1\t甲\t21\t=>\t20\r\n"));

  fill("chkdbfedit1", "<<pay>>\t");
  click("生成对比报告文本");
  expect_message("已输出至屏幕");
  EXPECT_THAT(log(), HasSubstr("所有记录集(表)1中的元素记录在记录集(表)2中都能找到"));

  click("确定存盘退出");
  choose_file(data_folder / "c.inq");
  open_query(data_folder / "c.inq");
  EXPECT_EQ(text_in("combo3"), "部门");
  EXPECT_EQ(text_in("command8"), "选择多项(已1项)共有字段以对比");
  close_front();
  EXPECT_FALSE(is_open("INQUIRE"));
}

// The filtered items are lines of the report, whose parts TABs separate: Tab types one into the filter box.
TEST_F(QueryJourney, TabTypesATabIntoTheComparisonFilter) {
  menu({"数据/过程/查询文件", "新建双记录集记录的对比查询"});
  click("command6");
  click("edit3");
  type("1\t甲\t=>\t20");
  EXPECT_EQ(text_in("edit3"), "1\t甲\t=>\t20");
}

TEST_F(QueryJourney, BuildsTheExpressionsOfAQuery) {
  store_pay();
  menu({"数据/过程/查询文件", "新建单记录集查询"});
  click("build_jlj");
  // The wages 1 and 20 are below 100, which makes two records.
  build("<<pay>>(工资<100)");
  expect_message("共有符合条件记录2");
  click("build_bjfzzd");
  build("部门[/D]");
  EXPECT_EQ(text_in("cx_bjfzzd"), "部门[/D]");
  click("build_bjfzzd");
  // Closing the builder without confirming must leave the text of the box as it was.
  act([&] { front().close(); });
  EXPECT_EQ(text_in("cx_bjfzzd"), "部门[/D]");
  EXPECT_EQ(text_in("INQUIRE"), "单记录集查询*");
}

// Entering and leaving boxes, opening lists and evaluating record sets change nothing; only an edit does.
TEST_F(QueryJourney, AComparisonAsksToBeSavedOnlyWhenSomethingInItChanged) {
  store_pay();
  store("pay2.dbf", make_table("部门 C(4), 工资 N(4), 人 C(4)", {"乙|1|a"}));
  const Path file = data_folder / "c.inq";
  // The first set is stored as a bare pay, which a box may rewrite when it is left. Such rewriting
  // must not count as a change when the saved comparison is merely visited.
  write_query_file(context().files, file,
                   ComparisonSettings{.title = "t",
                                      .sets = {{{"pay", "部门", "部门", "工资", "部门"}, {"<<pay2>>", "", "", "工资", ""}}},
                                      .comparison = ">",
                                      .report_file = "r",
                                      .filter = "x\r\ny",
                                      .chosen_items = {0, 1}});
  const auto new_comparison = [&] { menu({"数据/过程/查询文件", "新建双记录集记录的对比查询"}); };
  const auto saved_comparison = [&] { open_query(file); };
  // Each click also leaves the box before it, so entering, evaluating and leaving are all
  // exercised; the last click does this for combo5.
  const auto visit_boxes = [&] {
    for (const char* box : {"text1", "chkdbfedit1", "chkdbfedit2", "text3"}) click(box);
    click("combo5");
    press("Esc");
    click("text1");
  };
  const struct {
    std::string name;
    std::function<void()> open, gestures;
    bool changed;
  } cases[] = {
      {"a new comparison, its boxes visited", new_comparison, visit_boxes, false},
      {"a new comparison given a title", new_comparison, [&] { fill("text1", "title\t"); }, true},
      {"a saved comparison, its boxes and its list of common items visited", saved_comparison,
       [&] {
         visit_boxes();
         for (const char* box : {"edit5", "edit6", "edit2", "edit4", "command8", "text1"}) click(box);
       },
       false},
      {"a saved comparison given another report file", saved_comparison, [&] { fill("text3", "other\t"); }, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    each.open();
    EXPECT_FALSE(text_in("INQUIRE").ends_with("*"));
    EXPECT_TRUE(find("chkdbfedit1").hasFocus());
    each.gestures();
    EXPECT_EQ(text_in("INQUIRE").ends_with("*"), each.changed);
    close_front();
    // Answering No keeps c.inq as written, so no case can affect another that opens it.
    if (each.changed) answer("数据已有变动，是否存储？", Answer::No);
    EXPECT_FALSE(is_open("INQUIRE"));
  }
}

TEST_F(QueryJourney, BuildsTheExpressionsOfAComparison) {
  menu({"数据/过程/查询文件", "新建双记录集记录的对比查询"});
  fill("chkdbfedit2", "pay\t");
  expect_message("pay记录集表达式无法被解析");
  // The table appears only after the first attempt failed. Entering and leaving the box without
  // typing must evaluate the same text again.
  store_pay();
  click("chkdbfedit2");
  press("Tab");
  EXPECT_EQ(text_in("chkdbfedit2"), "<<pay.dbf>>") << "a set that failed is tried again";

  click("chkdbfcmd1");
  build("<<pay>>(工资<100)");
  expect_message("共有2个记录");
  double_click(*find<ComboBox>("combo1").lineEdit());
  build("部门,工资");
  EXPECT_THAT(text_in("combo1"), HasSubstr("_"));
  double_click(find("edit5"));
  build("部门,工资");
  EXPECT_EQ(text_in("edit5"), "部门,工资");
}

TEST_F(QueryJourney, SumsUpExpressionsAndListsValues) {
  open(store_pay());
  run_grid_command(GridCommand::SumExpressions);
  build("工资*2");
  expect_message("汇总结果已显示于背景屏幕上");
  // The deleted record is left out: (1 + 20 + 300) * 2 = 642, from three values that are not zero.
  EXPECT_THAT(log(), EndsWith("[工资*2](非零个数3):642  \r\n"));
  EXPECT_EQ(document().accessory.fieldexplistsumtalk, "工资*2"_gbk);

  run_grid_command(GridCommand::ListValues);
  expect_message("汇总结果已显示于背景屏幕上");
  EXPECT_THAT(log(), EndsWith("可见记录的字段列表[部门,工资]汇集为\r\n乙,1\r\n甲,20\r\n乙,300\r\n\r\n"));
  // Selecting a column changes the listing: without it each record is a line of all fields, with
  // it the values of the column are joined in one line.
  click_on(header("工资"));
  run_grid_command(GridCommand::ListValues);
  expect_message("汇总结果已显示于背景屏幕上");
  EXPECT_THAT(log(), EndsWith("中块记录的汇总,共3个记录\r\n列块各字段汇集为:\r\n[工资]汇集为:1,20,300\r\n\r\n"));
}

using SlowQueryJourney = QueryJourney;

// The alias gives the test a suite name of its own while the fixture stays the same, so that a
// test filter can pick or skip it.
TEST_F(SlowQueryJourney, WritesIntoASheetPickedFromTheList) {
  store_pay();
  const Path book = data_folder / "book.xls";
  menu({"数据/过程/查询文件", "新建单记录集查询"});
  fill("cx_jlj", "pay\n");
  fill("cx_scwjm", to_utf8(book.text()));
  click("输出至文件或浏览");
  answer("", Answer::No);
  expect_message("已输出为");

  fill("cx_bjfzzd", "部门");
  // The > at the end opens the list of sheets. Picking one adds its name, and >6 then names the
  // row where the output starts.
  fill("cx_scwjm", to_utf8(book.text()) + ">");
  ListBox& sheets = find<ListBox>("excellist");
  click(sheets, sheets.visualRect(sheets.model()->index(1, 0)).center());
  type(">6");
  EXPECT_THAT(text_in("cx_scwjm"), EndsWith("book.xls>book>6"));
  click("输出至文件或浏览");
  answer("是否改变该文件", Answer::Yes);
  answer("", Answer::No);
  expect_message("已输出文件");
  const std::vector<std::string> rows = read_with_xlrd(book);
  // The first output fills five rows, its last record, 300, being rows[4]. The second starts at
  // row 6 and ends with 乙 in rows[8]: 5 + 4 = 9.
  ASSERT_EQ(rows.size(), 9);
  EXPECT_THAT(rows[4], HasSubstr("300"));
  EXPECT_THAT(rows[8], HasSubstr("乙"));
}

TEST_F(QueryJourney, SumsUpAFileWithItsDeletedRecordsAndAViewWithout) {
  const Path file = store_pay();
  open(file);
  // F4 sums up the chosen file, deleted record included, although it is open in an editor; Ctrl+T
  // sums up the view and leaves that record out.
  press("F4");
  choose_file(file);
  expect_message("汇总结果已显示于背景屏幕上");
  EXPECT_THAT(log(), EndsWith("[部门]非空值个数:4  [工资](非零个数4):4321  \r\n"));
  press("Ctrl+T");
  expect_message("汇总结果已显示于背景屏幕上");
  EXPECT_THAT(log(), EndsWith("  中可见记录的汇总,共3个记录\r\n[部门]非空值个数:3  [工资](非零个数3):321  \r\n"));
}

}  // namespace
}  // namespace quarn
