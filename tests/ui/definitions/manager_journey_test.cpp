/*
 * Drives the definitions manager through its menu, lists and dialogs, then checks the listed
 * names, the log, the saved file and what the engine evaluates. The tests share a two-row staff
 * table and one library file, which a setting makes the system's own. Input goes to whichever
 * window or dialog is in front, so each step depends on the one before having opened or closed its
 * box. A message must be taken by its expectation before the next click can reach the window
 * beneath.
 */
#include <QApplication>
#include <QFileDialog>

#include "engine/engine.h"
#include "engine/library/definitions_file.h"
#include "engine/record_sets.h"
#include "platform/files/file_operations.h"
#include "platform/files/file_system.h"
#include "support/journey/editor_journey.h"
#include "ui/definitions/manager/flag_grid.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::HasSubstr;

// Fixture that starts the editor with a staff table and wraps the manager's list, grid and name
// box.
class ManagerJourney : public EditorJourney {
 protected:
  // The two wages, 1200 and 900, lie on either side of 1000, so a condition such as 工资>1000 picks
  // exactly one known record in the tests below.
  void SetUp() override {
    start();
    store("staff.dbf", make_table("姓名 C(6), 部门 C(4), 工资 N(5)", {"张三|人事|1200", "李四|财务|900"}));
  }

  void open_manager() { menu({"设置定义", "记录集/条件/扩展字段之定义编缉"}); }
  // The file and the setting that names it have to be in place before the menu bar is chosen,
  // because the tests expect the library's entries as soon as the window is open.
  void open_manager(const DefinitionsLibrary& library) {
    write_definitions_file(context(), library_file, library);
    context().settings.jbxx_fztjjljname = library_file;
    open_manager();
  }

  std::string listed() {
    std::string items;
    const auto& list = find<ListBox>("List1");
    for (int row = 0; row < list.count(); ++row) items += to_utf8(list.item(row));
    return items;
  }

  // Gives a point in the view's own coordinates. The row must exist: an index outside the model
  // has an empty rectangle, and the click would land elsewhere.
  QPoint middle_of(QAbstractItemView& view, int row, int column = 0) {
    return view.visualRect(view.model()->index(row, column)).center();
  }
  void click_row(int row) { click(find("List1"), middle_of(find<ListBox>("List1"), row)); }
  void double_click_row(int row) { double_click(find("List1"), middle_of(find<ListBox>("List1"), row)); }
  // Opens the menu on the first column of the row, then picks a single bar from its top level.
  void row_menu(int row, const std::string& bar) {
    right_click(find("Grid1"), middle_of(find<FlagGrid>("Grid1"), row));
    choose({bar});
  }

  // Selects all before typing, so the name replaces whatever the box already proposes. The box
  // must have the keys at this point, since the text is typed and not set.
  void enter_name(std::string_view name) {
    press("Ctrl+A");
    type(name);
    click("确认");
  }

  // The engine first says what it finds wrong.
  void pass_messages_before(std::string_view text) {
    while (box_text().find(text) == std::string::npos) expect_message("");
  }

  // The tests write expressions in UTF-8 while the engine takes GBK, hence the conversion. The
  // rows come back as text, with | between cells.
  std::string records(std::string_view expression) {
    return text_of(evaluate_record_set(shell().engine, to_gbk(expression)).value());
  }

  const Path library_file = data_folder / "my.fztjjlj";
};

// Walks once through record sets, conditions and three kinds of field, then restarts, so the final
// checks can be met just by what went through the file.
TEST_F(ManagerJourney, EachKindIsDefinedSavedAndUsedAfterARestart) {
  open_manager();
  expect_message("尚未指定分组条件记录集文件");
  EXPECT_EQ(find<QWidget>("editfztjjlj").windowTitle(), "记录集/条件/扩展字段之定义编缉");
  click("全新增加");
  enter_name("all");
  fill("Edit1", "<<staff>>");
  click("好了");
  // Double-clicking a listed set puts its reference into the base box. The name typed as all is
  // listed in capitals.
  double_click_row(0);
  EXPECT_EQ(text_in("Edit2"), "<<记录集.ALL>>");

  click("条件");
  click("全新增加");
  // The parameter n stands for a value given at use: OVER(1000) turns 工资>N into 工资>1000.
  enter_name("over(n)");
  fill("Edit1", "工资>N");
  click("好了");
  EXPECT_EQ(listed(), "[条件.OVER(N)]");

  click("字段");
  click("全新增加");
  // The row picked after 全新增加 decides the kind of field: here row 1 gives a grouping of the values
  // of 部门, further down row 2 gives rules with flags and row 3 an expression.
  double_click_row(1);
  enter_name("类");
  // Enter moves to the next value. The first flag, 后勤, goes to 财务, as the last check shows,
  // although 人事 comes first in the table.
  type("后勤\n前台");
  click("确定");

  click("全新增加");
  double_click_row(2);
  enter_name("档");
  type("工资>'a'\n");
  // Leaves the box with the wanted text open, so the next line can still expect and close it.
  pass_messages_before("该条件无法被解析");
  expect_message("该条件无法被解析");
  // Enter goes from condition to flag and on to the next rule. The second condition stays blank
  // and catches what the first leaves over, so the wage of 900 gets 低.
  fill("Edit1", "工资>1000\n高\n\n低");
  click("确定");

  click("全新增加");
  click_row(3);
  click("确定");
  enter_name("年薪");
  fill("Edit2", "工资*12");
  click("确认");
  EXPECT_THAT(text_in("Edit1"), HasSubstr("该表达式的值类型为：数值型(N)"));

  click("确定退出");
  // Esc leaves the file dialog without a name, so nothing is stored and the manager stays open for
  // a second try.
  press("Esc");
  expect_message("尚未保存");
  click("确定退出");
  EXPECT_EQ(qobject_cast<QFileDialog*>(QApplication::activeModalWidget())->directory(), QDir(path_to_qt(data_folder)));
  choose_file(library_file);
  expect_message("已存");
  // Yes makes the chosen file the system's own, without which the restarted editor would not know
  // these definitions.
  answer("是否设定为本系统", Answer::Yes);
  restart();
  EXPECT_EQ(records("<<记录集.ALL>>([条件.OVER(1000)])"), "张三|人事|1200");
  // 李四 is the record that meets all three: 财务 is flagged 后勤, 900 is not above 1000, and 900*12 is
  // 10800.
  EXPECT_EQ(records("<<记录集.ALL>>([字段.部门.类]='后勤' and [字段..档]='低' and [字段..年薪]=10800)"),
            "李四|财务|900");
}

// A definition used outside the manager shows that date in it. Closing with OK keeps the date for the next start, with
// or without a change, and rewrites nothing once the file has it.
TEST_F(ManagerJourney, ShowsAndKeepsTheDateOfADefinitionsLastUse) {
  write_definitions_file(context(), library_file, {.sets = {{"ALL", "staff"}}, .conditions = {{"QZ", "工资>1000"_gbk}}});
  context().settings.jbxx_fztjjljname = library_file;
  restart();
  // The clock has to be set before the evaluation, which stamps its date on both the set and the
  // condition.
  set_clock(DateTime(Date::from_parts(2024, 5, 6), 10, 0, 0));
  EXPECT_EQ(records("<<记录集.ALL>>([条件.QZ])"), "张三|人事|1200");
  open_manager();
  click_row(0);
  EXPECT_THAT(find("List1").toolTip().toStdString(), HasSubstr("最近访问日期:2024.05.06"));
  // Nothing was edited, yet the file is written, because the date of last use is new.
  click("确定退出");
  expect_message("已存");

  restart();
  open_manager();
  click_row(0);
  EXPECT_THAT(find("List1").toolTip().toStdString(), HasSubstr("最近访问日期:2024.05.06"));
  // The whole content is compared, so a rewrite that changed a single byte would be noticed.
  const std::string kept = read_file(context().files, library_file);
  click("确定退出");
  EXPECT_EQ(read_file(context().files, library_file), kept);

  open_manager();
  click("全新增加");
  enter_name("other");
  fill("Edit1", "<<staff>>");
  click("好了");
  click("确定退出");
  expect_message("已存");
  // Adding a third definition must not disturb the dates of the two that were there, so these are
  // read back from the file itself.
  const DefinitionsLibrary saved = read_definitions_file(context(), library_file).value();
  EXPECT_EQ(saved.sets[0].last_used, Date::from_parts(2024, 5, 6));
  EXPECT_EQ(saved.conditions[0].last_used, Date::from_parts(2024, 5, 6));
}

TEST_F(ManagerJourney, AParameterisedConditionIsOfferedAndEditedOverABaseWithItsFields) {
  // Stored before its parameters were left out of the field range.
  open_manager({.conditions = {{"Q3(AA,BB)", "姓名=aA and 部门=Bb"_gbk, ",姓名,AA,部门,BB,"_gbk}}});
  fill("Edit2", "staff");
  click("条件");
  EXPECT_EQ(listed(), "[条件.Q3(AA,BB)]");
  click_row(0);
  click("编缉");
  // Dropping 姓名=aA from the text must also drop 姓名 from the stored field range, and the parameter
  // names AA and BB go too, which leaves ,部门, in the file.
  fill("Edit1", "部门=Bb");
  click("好了");
  EXPECT_EQ(text_in("Edit1"), "部门=Bb");
  click("确定退出");
  expect_message("已存");
  EXPECT_EQ(read_definitions_file(context(), library_file)->conditions.front().field_range, ",部门,"_gbk);
  // The first argument no longer matters, since the edited condition uses just the second. Bb in
  // the text is matched with the parameter BB regardless of case.
  EXPECT_EQ(records("<<staff>>([条件.Q3(1,\"财务\")])"), "李四|财务|900");
}

// Without values for their parameters definitions are tried for what can be told without them: a well-formed one
// passes without a word, one that reads a field the base lacks is told and marked.
TEST_F(ManagerJourney, ParameterisedDefinitionsPassTheirTestOnOk) {
  open_manager({.sets = {{"ALL", "<<staff>>"}}});
  click("全新增加");
  enter_name("m(mm)");
  fill("Edit1", "<<staff>>(工资>mm)");
  click("好了");
  // An empty box text means that no message is open, so the definition was accepted silently.
  EXPECT_EQ(box_text(), "");
  click("全新增加");
  enter_name("n(k)");
  // N hands its own parameter on to M, so the test has to look through M to staff to find that 年龄
  // is not a field there.
  fill("Edit1", "<<记录集.M(k)>>(年龄>1)");
  click("好了");
  expect_message("字段“年龄” 不存在");
  // Yes keeps the definition in spite of the message, which is why N(K) is listed afterwards.
  answer("是否强制退出", Answer::Yes);
  EXPECT_EQ(listed(), "<<记录集.ALL>><<记录集.M(MM)>><<记录集.N(K)>>");

  fill("Edit2", "staff");
  click("条件");
  click("全新增加");
  enter_name("Q3(Aa,bB)");
  fill("Edit1", "姓名=aA and 部门=Bb");
  click("好了");
  EXPECT_EQ(box_text(), "");
  click("全新增加");
  enter_name("Q4(n)");
  fill("Edit1", "年龄>n");
  click("好了");
  expect_message("字段“年龄” 不存在");
  answer("是否强制退出", Answer::Yes);
  click("记录集");
  click("条件");
  EXPECT_EQ(listed(), "[条件.Q3(AA,BB)]??[条件.Q4(N)]");

  click("字段");
  click("全新增加");
  double_click_row(3);
  enter_name("ef(k)");
  click("该扩展字段返还的字段表达式");
  type("工资*k");
  click("好了");
  EXPECT_EQ(box_text(), "");
  EXPECT_EQ(text_in("Edit2"), "工资*k");
  click("确认");
  EXPECT_EQ(box_text(), "");
  EXPECT_THAT(text_in("Edit1"), HasSubstr("该表达式的值类型为：数值型(N)"));
  click("全新增加");
  double_click_row(2);
  enter_name("档(n)");
  // A double click on the condition cell opens the builder for it. Tab then leads on to the flag
  // cell.
  double_click(find("Grid1"), middle_of(find<FlagGrid>("Grid1"), 0));
  fill("Edit1", "工资>n");
  click("好了");
  EXPECT_EQ(box_text(), "");
  press("Tab");
  type("高");
  click("确定");

  // The manager is still open and nothing has been saved, yet the engine already uses what was
  // entered in it.
  EXPECT_EQ(records("<<记录集.M(1000)>>([条件.Q3(\"张三\",\"人事\")])"), "张三|人事|1200");
  // EF(2) gives 1200*2=2400 for 张三 and 900*2=1800 for 李四, so the limit of 2000 separates them.
  EXPECT_EQ(records("<<staff>>([字段..EF(2)]>2000 and [字段..档(1000)]='高')"), "张三|人事|1200");
}

TEST_F(ManagerJourney, RenamesCopiesDeletesAndReports) {
  open_manager({.sets = {{"A", "<<staff>>"}, {"USER", "<<记录集.A>>"_gbk}}});
  // Without a selected row the button reports that and deletes nothing.
  click("删除");
  expect_message("请选择其中一项");
  click_row(0);
  click("删除");
  // A cannot go while USER refers to it. Renaming it instead carries the new name into the text of
  // USER.
  expect_message("<<记录集.USER>>,中含有该<<记录集.A>>");
  click("更名");
  enter_name("b");
  click("复制增加");
  fill("Text1", "staff");
  click_row(2);
  EXPECT_EQ(listed(), "<<记录集.b>>?\?<<记录集.USER>><<记录集.b之复制>>");
  // This text belongs to USER, the one definition that refers to b. Nothing refers to USER, so
  // deleting it meets no refusal.
  EXPECT_EQ(text_in("Edit1"), "<<记录集.b>>");
  click("删除");
  EXPECT_EQ(text_in("Edit1"), "<<staff>>");

  // Closing the window by its frame, not by a button, asks about the unsaved changes first.
  act([&] { front().close(); });
  answer("是否需要存储?", Answer::Yes);
  expect_message("已存");
  EXPECT_FALSE(is_open("editfztjjlj"));
  EXPECT_THAT(log(), HasSubstr(" 定义的更改名称:[记录集.A](=<<staff>>)====>[记录集.b](=<<staff>>)\r\n **删除:"));
  EXPECT_EQ(records("<<记录集.b之复制>>(工资<1000)"), "李四|财务|900");
}

TEST_F(ManagerJourney, ImportsAnExportAndKeepsItWhenTheFileIsReadOnly) {
  const DefinitionsLibrary library{.sets = {{"A", "<<staff>>"}}};
  open_manager(library);
  click_row(0);
  click("选择项目导出文件");
  choose_file(data_folder / "a.dbf");
  expect_message("已形成文件");
  click("导入文件");
  choose_file(data_folder / "a.dbf");
  // Two questions follow each other. The imported A meets an A that is already there and is added
  // as A1.
  answer("是否导入记录集的定义", Answer::Yes);
  answer("是否只导入", Answer::No);

  // A read-only file makes the save fail. The manager must then stay open and still list the
  // imported definition.
  context().files.set_permissions(library_file, 0444);
  click("确定退出");
  expect_message("尚未保存");
  EXPECT_EQ(listed(), "<<记录集.A>><<记录集.A1>>");
  // Cancelling takes the import back out of the engine, which returns to the library as it was
  // opened.
  click("取消退出");
  EXPECT_EQ(shell().engine.definitions(), library);
}

// A name typed without extension gets that of the type chosen in the dialog, so that an import finds the file.
TEST_F(ManagerJourney, ExportedAndSavedNamesGetTheExtensionOfTheirType) {
  open_manager({.sets = {{"A", "<<staff>>"}}});
  click_row(0);
  click("选择项目导出文件");
  choose_file(data_folder / "rexp");
  const Path text = data_folder / "rexp.txt";
  expect_message("已形成文件" + to_utf8(text.text()));
  EXPECT_THAT(to_utf8(read_file(context().files, text)), HasSubstr("[记录集.A]=<<staff>>"));

  click("另存为并退出");
  choose_file(data_folder / "imp");
  const Path saved = data_folder / "imp.fztjjlj";
  expect_message(to_utf8(saved.text()) + "已存");
  EXPECT_THAT(log(), HasSubstr("另存为一个字段文件记录集文件" + to_utf8(saved.text())));
  EXPECT_EQ(read_definitions_file(context(), saved).value().sets.size(), 1);
  // The file must exist under the completed name alone, not under the bare one as well.
  EXPECT_FALSE(file_exists(context().files, data_folder / "imp"));
}

TEST_F(ManagerJourney, ShowsRecordsWithoutFlagAndReordersRules) {
  // The wage of 900 meets neither rule, so G is listed with ** and a double click shows 李四 as the
  // record without a flag.
  open_manager({.computed_fields = {{"G", {{"工资>1000"_gbk, "high"}, {"工资>1100"_gbk, "top"}}}}});
  fill("Edit2", "staff");
  click("字段");
  EXPECT_EQ(listed(), "**[字段..G]");
  double_click_row(0);
  EXPECT_EQ(shown(), "李四|财务|900");
  close_editor();

  click("编缉");
  // Cutting the second rule and inserting it before the first swaps them, so the double click on
  // row 1 now reaches 工资>1000.
  row_menu(1, "剪切本行记录");
  row_menu(0, "插入粘贴于本行之前");
  double_click(find("Grid1"), middle_of(find<FlagGrid>("Grid1"), 1));
  fill("Edit1", ".t.");
  click("好了");
  click("确定");
  click("确定退出");
  expect_message("已存");
  // The condition .t. is stored as a blank one, hence nothing stands before the arrow of the
  // second rule.
  EXPECT_THAT(log(), HasSubstr("  (1)工资>1100-->top\r\n  (2)-->high\r\n"));
}

TEST_F(ManagerJourney, ListsAParameterisedFieldWithoutTryingIt) {
  open_manager({.computed_fields = {{"档(n)"_gbk, {{"工资>n"_gbk, "高"_gbk}}}}});
  fill("Edit2", "staff");
  click("字段");
  EXPECT_EQ(listed(), "[字段..档(n)]");
  // The base is changed and the list built again, to show that a field with a parameter stays
  // unmarked whatever the base holds.
  fill("Edit2", "<<staff>>(工资>1000)");
  click("字段");
  EXPECT_EQ(listed(), "[字段..档(n)]");
}

TEST_F(ManagerJourney, RulesAndFlagsComeFromTablesAndGoToAWorkbook) {
  const Path rules =
      store("rules.dbf", make_table("条件 C(12), 分组标志 C(8), 部门 C(4)", {"工资>1000|高|人事", "|低|财务"}));
  open_manager({.value_groupings = {{"部门"_gbk, "V"}}, .computed_fields = {{"G"}}});
  fill("Edit2", "staff");
  click("字段");
  click_row(0);
  click("编缉");
  click("Command1");
  choose_file(rules);
  double_click_row(1);
  click("Command4");
  enter_name("少");
  click("确定");

  click_row(1);
  click("编缉");
  click("Command1");
  // The staff table has no column 条件 and is refused. The rule dialog stays open, so another table
  // can be chosen at once.
  choose_file(data_folder / "staff.dbf");
  expect_message("该数据表不含“条件”的字段");
  click("Command1");
  choose_file(rules);
  click("确定");
  // 900 fails 工资>1000 and falls to the blank rule with 低. The grouping gives 财务 the flag 少 entered
  // by hand, not the 低 of its row in the table.
  EXPECT_EQ(records("<<staff>>([字段..G]='低' and [字段.部门.V]='少')"), "李四|财务|900");

  click("选择项目导出文件");
  choose_file(data_folder / "g.xls");
  answer("打开", Answer::No);
  expect_message("已形成文件");
  // Looks for 1000 as two-byte characters. The literal is split because \0 followed by the digit 0
  // would be read as one octal escape, and the length of 8 is given because the text contains null
  // bytes.
  EXPECT_THAT(read_file(context().files, data_folder / "g.xls"), HasSubstr(std::string("1\0"
                                                                                       "0\0"
                                                                                       "0\0"
                                                                                       "0\0",
                                                                                       8)));
}

TEST_F(ManagerJourney, ACustomFieldIsWrittenInTheBuilderAndRelatedByAKeyPair) {
  store("heads.dbf", make_table("名称 C(4), 主管 C(4)", {"财务|赵", "人事|钱"}));
  open_manager({.computed_fields = {{"H", {}, {{"姓名"_gbk, "", "C"}}}}});
  fill("Edit2", "staff");
  click("字段");
  click_row(0);
  click("编缉");
  // The relation dialog needs a second record set in the expression. While there is none, the
  // double click just reports that.
  double_click(find("Edit1"));
  expect_message("无法解析字段表达式中所含记录集");
  click("该扩展字段返还的字段表达式");
  type("<<heads>>.主管");
  click("好了");
  // The builder does not replace the field 姓名 but joins the new term to it as text, with _ between
  // them.
  EXPECT_EQ(text_in("Edit2"), R"(e_s(姓名)+"_"+e_s(<<heads>>.主管))");
  double_click(find("Edit1"));
  // The pair relates 部门 in staff to 名称 in heads: 李四 has 财务, whose row in heads gives 赵, so H is
  // 李四_赵.
  fill("Combo1", "部门");
  fill("Combo2", "名称");
  // The first click confirms the key pair, the second the field itself.
  click("确认");
  click("确认");
  EXPECT_EQ(records("<<staff>>([字段..H]='李四_赵')"), "李四|财务|900");
}

}  // namespace
}  // namespace quarn
