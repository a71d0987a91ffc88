/*
 * Works the calculator, the notepad, the task reminder and the replacer through keys, menus and
 * drags, as a user would. Terms reach the calculator by typing, through a service call or from the
 * notepad, and its result, type and status fields are read afterwards. Tasks and font sizes live
 * in the settings, so those tests restart the program to see what was kept. The replacer takes a
 * pair of names, from a logged renaming or from its own box, and applies it to the window it is
 * dragged onto.
 */
#include <QMdiSubWindow>
#include <QSpinBox>

#include "core/files/file_renaming.h"
#include "support/journey/editor_journey.h"
#include "ui/core/window_list.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::HasSubstr;

using DeskTools = JourneyTest;

TEST_F(DeskTools, TheCalculatorSumsTidiesAndTakesValues) {
  press("F1");
  // A space parts terms as a line break does: 9 + 2 + 12 = 23.
  type("(1+2)*3\n2 3*4\n");
  EXPECT_EQ(text_in("Text1"), "23.00");
  type("12");
  // The value that is sent counts as a term of its own: 23 + 12 + 5 = 40. Joined to the typed 12
  // it would make 125 and a sum of 148.
  act([&] { shell().services.docomputenumber("5"); });
  EXPECT_EQ(text_in("Text1"), "40.00");
  right_click(find("Text1"));
  choose({"数字结果转为大写元角分"});
  EXPECT_EQ(text_in("Text1"), "肆拾元");

  TextBox& area = find<TextBox>("Edit1");
  fill("Edit1", "张三100李四200");
  right_click(area);
  choose({"转换：[字符串]"});
  EXPECT_EQ(text_in("status"), "共2个数字相加");
  // The range counts bytes. 张三 takes four in GBK and the tab one, so the three bytes from 5 on are
  // 100. That text is then replaced by 7, and 200 stays.
  area.select({5, 3});
  right_click(area);
  choose({"全部文本中的所选字符-->某字符串"});
  type("7");
  click("确认替换");
  EXPECT_EQ(to_utf8(area.value()), "张三\t7\r李四\t200\r");
  click("？");
  press("Ctrl+Q");
  EXPECT_FALSE(is_open("computenumberform"));
}

// Whole lines are selected with their line breaks; the lines before and after them stay lines of their own.
TEST_F(DeskTools, TheCalculatorReordersSelectedLinesInPlace) {
  const struct {
    const char* item;
    const char* text;
    ByteRange selection;
    const char* reordered;
  } cases[] = {{"回车换行为分隔符的各数据倒序", "1\r\n3\r\n2\r\n4", {0, 9}, "2\r3\r1\r\n4"},
               {"回车换行为分隔符的各数据倒序", "1\r\n3\r\n2\r\n4", {1, 8}, "1\r\n2\r3\r\n4"},
               {"回车换行为分隔符的各数据按拼音顺序", "1\r\n3\r\n2\r\n4", {0, 9}, "1\r2\r3\r\n4"},
               {"回车换行为分隔符的各数据按笔划顺序", "1\r\n3\r\n2\r\n4", {3, 6}, "1\r\n2\r3\r\n4"},
               {"以逗号(,)为分隔符的各数据倒序", "b,a\r\nc", {0, 5}, "a,b\r\nc"}};
  press("F1");
  TextBox& area = find<TextBox>("Edit1");
  for (const auto& [item, text, selection, reordered] : cases) {
    SCOPED_TRACE(std::string(item) + " " + std::to_string(selection.start));
    fill("Edit1", text);
    area.select(selection);
    right_click(area);
    choose({"选中区域数据排序", item});
    EXPECT_EQ(area.value(), reordered);
  }
}

using CalculatorOnTables = EditorJourney;

TEST_F(CalculatorOnTables, EachEnterRunsATermOnce) {
  const Path v = store("v.dbf", make_table("金额 N(8,2)", {"10", "20.5"}));
  const Path q = store("q.dbf", make_table("A N(3)", {"1"}));
  press("F1");
  type("tj('v','.t.',chr(17)+'金额=金额+1')\n");
  // One run adds 1 to both rows; a second evaluation, for the type or the sum, would show as 12.00
  // and 22.50.
  EXPECT_EQ(text_of(stored(v)), "11.00; 21.50");
  EXPECT_EQ(text_in("result_type"), "结果为逻辑型");
  EXPECT_EQ(text_in("Text1"), "T");
  // The leading line break leaves an empty line between the two terms, so the status counts one
  // term and not two. The new row must be there once, next to the 1 the table began with.
  type("\nfhappenddata('q',1,1)\n");
  EXPECT_EQ(text_of(stored(q)), "1; 1");
  EXPECT_EQ(text_in("status"), "共1个数字相加");
  // A term that fails as it runs tells it once, and the sum is not valid.
  type("\ntj('missing','.t.',chr(17)+'金额=金额+1') 5\n");
  expect_message("不存在文件");
  EXPECT_EQ(text_in("result_type"), "结果非法无效");
  // The term that failed is still counted along with the 5.
  EXPECT_EQ(text_in("status"), "共2个数字相加");
}

// What such a function evaluates is known only when it runs, so it may change something, as a custom function may.
// An Enter on an empty line sums the lines above it once more, as the line break that ends them is its own.
TEST_F(CalculatorOnTables, AFunctionThatEvaluatesATextRunsItOncePerEnter) {
  const Path v = store("v.dbf", make_table("N N(3)", {"1"}));
  press("F1");
  const std::string tj = "tj('v','.t.',chr(17)+'N=N+1')";
  const std::pair<std::string, const char*> cases[] = {{"ev_tj(\"" + tj + "\",.f.)", "结果为逻辑型"},
                                                       {"e_v(\"" + tj + "\")", "结果为逻辑型"},
                                                       {"iferror(\"" + tj + "\")", "结果为逻辑型"},
                                                       {"ev_tj(\"" + tj + "\",.t.) 'x'", "结果为字符型"}};
  // The value the row should hold. It goes up by one for each Enter, so after four terms with two
  // each it is 9.
  int n = 1;
  for (const auto& [term, type_caption] : cases) {
    SCOPED_TRACE(term);
    type(term + "\n");
    EXPECT_EQ(text_of(stored(v)), std::to_string(++n));
    EXPECT_EQ(text_in("result_type"), type_caption);
    // Besides summing again, this leaves an empty line, which keeps the terms so far out of the
    // next case. Otherwise they would run again with it and raise N by more than one.
    type("\n");
    EXPECT_EQ(text_of(stored(v)), std::to_string(++n));
  }
  // The last case has two terms, a logical T and the text x, and texts are joined instead of
  // added.
  EXPECT_EQ(text_in("Text1"), "Tx");
}

// The notepad's selection arrives as the user sent it, whatever its brackets.
TEST_F(CalculatorOnTables, TheNotepadSendsItsSelectionWhole) {
  // The file with the function has to exist before the restart, so that the program can find it
  // when it starts.
  write_data_file("自定义函数.SDFPRG"_gbk, "function addq()\r\nreturn 1\r\nendfunc\r\n");
  restart();
  press("F1");
  press("F12");
  // Both windows have a box called Edit1, so it is looked up inside the window of the tool and not
  // by its name alone.
  const auto box_of = [&](Tool tool) -> TextBox& { return *shell().windows.tool(tool)->findChild<TextBox*>("Edit1"); };
  // The sums build up over the cases, as the calculator keeps its earlier lines: 1, then 1 + 5 =
  // 6, then 6 + 3.14 + 1 = 10.14.
  const std::pair<const char*, const char*> cases[] = {
      {"addq()", "1.00"}, {"iif(addq()=1,5,5)", "6.00"}, {"pi()+addq()", "10.14"}};
  for (const auto& [sent, sum] : cases) {
    SCOPED_TRACE(sent);
    TextBox& pad = box_of(Tool::Notepad);
    click(pad);
    press("Ctrl+A");
    type(sent);
    press("Ctrl+A");
    right_click(pad);
    choose({"复制发送至计算器"});
    EXPECT_EQ(shell().windows.tool(Tool::Calculator)->findChild<LineBox*>("Text1")->value(), sum);
    EXPECT_THAT(box_of(Tool::Calculator).value(), testing::EndsWith(sent + std::string("\r\n")));
  }
}

TEST_F(DeskTools, TheDecimalsSpinnerShowsEachStepAndKeepsItsLabel) {
  press("F1");
  type("10/3\n");
  EXPECT_EQ(text_in("Text1"), "3.33");
  // Taken before the spinner is touched, to show later that the result field did not move when the
  // decimals changed.
  const int result_left = find("Text1").x();
  auto& decimals = find<QSpinBox>("Spinner1");
  // With the whole number selected, the typed 4 replaces it instead of being added to its digits.
  act([&] {
    decimals.setFocus();
    decimals.selectAll();
  });
  type("4");
  EXPECT_EQ(text_in("Text1"), "3.3333") << "a typed digit counts before the spinner is left";
  press("Up");
  EXPECT_EQ(text_in("Text1"), "3.33333");
  EXPECT_TRUE(is_open("decimals_label"));
  EXPECT_EQ(find("Text1").x(), result_left);
}

TEST_F(DeskTools, ATaskIsKeptRemindedOfAndSubmitted) {
  // The clock is set so that the due day, the logged time and the next date can be compared
  // exactly.
  set_clock(DateTime::parse("2024.03.15 10:00:00"));
  menu({"工具箱", "即时记录"});
  // W alone is not a complete mode, and the message about the format comes as soon as the text box
  // is clicked.
  fill("mode", "W");
  click(find("Edit2"));
  expect_message("格式1");
  fill("mode", "每月");
  fill("label", "工资");
  fill("Edit2", "报税");
  press("Ctrl+Return");
  EXPECT_EQ(text_in("submit"), "提报完成");

  // The task is due on the day it was entered, so the next start already reminds of it.
  restart();
  expect_message("注意，今天有1件事情需要去做");
  click("提报完成");
  EXPECT_THAT(log(), HasSubstr("2024.03.15 10:00:00:工资#(起始日期20240315):报税"));
  // Submitting a monthly task does not remove it; its date moves on by one month, from 2024.03.15
  // to 2024.04.15.
  EXPECT_EQ(text_in("date"), "2024.04.15");
  EXPECT_THAT(context().settings.jb_taskkey, HasSubstr("工资"_gbk));
}

// Each line goes in as one insert does, from the last up, and takes its second of the day from the rows there are
// then; the lines of one date keep their typed order, also through a restart.
TEST_F(DeskTools, ABatchOfTasksIsDatedLineByLine) {
  set_clock(DateTime::parse("2024.03.15 10:00:00"));
  menu({"工具箱", "即时记录"});
  right_click(find("insert"));
  choose({"批量录入任务记录"});
  // A date without a day means the first of the month, and a line without a date takes the day of
  // the clock. In the list, a went in last and has second 6, while c with 4 stays ahead of d with
  // 5 on their common day.
  type("2018.01|a\n2018.02.05|b|x\nc\nd");
  click("确认");
  // Looks the list up anew at each call, as the restart puts another window in its place.
  const auto listed = [&] {
    std::vector<std::string> rows;
    const ListBox& list = find<ListBox>("List1");
    for (int row = 0; row < list.count(); ++row) rows.push_back(list.item(row));
    return rows;
  };
  EXPECT_THAT(listed(), testing::ElementsAre("2018.01.01 00:00:06  a", "2018.02.05 00:00:05  b",
                                             "2024.03.15 00:00:04  c", "2024.03.15 00:00:05  d", "  "));

  restart();
  // Just c and d are due today; a and b, with dates in 2018, are not counted.
  expect_message("注意，今天有2件事情需要去做");
  EXPECT_THAT(listed(), testing::ElementsAre("2018.01.01 00:00:06  a", "2018.02.05 00:00:05  b",
                                             "2024.03.15 00:00:04  c", "2024.03.15 00:00:05  d"));
}

// Both boxes say that a TAB may stand for the bar, so Tab types one there and the text goes on.
TEST_F(DeskTools, TabTypesTheBarOfABatchAndOfTheTaskGroups) {
  set_clock(DateTime::parse("2024.03.15 10:00:00"));
  menu({"工具箱", "即时记录"});
  right_click(find("insert"));
  choose({"批量录入任务记录"});
  type("2018.02.05\t参加培训\t健身\n买米\t家\n");
  click("确认");
  const std::vector<Task>& tasks = context().settings.jb_task;
  // Two tasks and the empty entry at the end of the list. ASSERT stops the test here, as the lines
  // below index into the list.
  ASSERT_EQ(tasks.size(), 3);
  EXPECT_EQ(tasks[0].due.date(), Date::parse("2018.02.05"));
  // The third part of a line is the label. It is stored in front of the text with byte 1 between
  // them.
  EXPECT_EQ(to_utf8(tasks[0].text), "健身\x01参加培训");
  EXPECT_EQ(tasks[1].due.date(), Date::parse("2024.03.15"));
  EXPECT_EQ(to_utf8(tasks[1].text), "家\x01买米");

  click("标签词事务组设置");
  fill("Edit1", "吃饭步骤\t1刷卡\t2拿饭");
  click("确认");
  EXPECT_EQ(to_utf8(context().settings.jb_taskkey), "吃饭步骤|1刷卡|2拿饭");
  expect_message("提醒：事务组:吃饭步骤");
}

// An empty batch is no entry: the edit that is pending stays so, without a question.
TEST_F(DeskTools, AnEmptyBatchAsksNothing) {
  menu({"工具箱", "即时记录"});
  fill("Edit2", "报税");
  // Neither an empty text nor lines of mere spaces may lead to a message or a new entry.
  for (const std::string text : {"", "  \n \n"}) {
    right_click(find("insert"));
    choose({"批量录入任务记录"});
    type(text);
    click("确认");
    ASSERT_EQ(box_text(), "") << "batch " << text;
  }
  EXPECT_EQ(context().settings.jb_task.size(), 1);
  EXPECT_EQ(text_in("Edit2"), "报税");
  EXPECT_EQ(text_in("submit"), "确认");
}

TEST_F(DeskTools, TheReminderTakesAFontSizeADoubleClickAndALastEditAtExit) {
  // A date this far ahead keeps the tasks from being due, so no reminder gets in the way.
  const DateTime due = DateTime::parse("2999.01.01 00:00:03");
  context().settings.jb_task = {{due, "first", 1, "first"}, {due, "second", 1, "second"}};
  menu({"工具箱", "即时记录"});
  menu({"设置定义", "当前窗口内字型大小"});
  press("Up");
  click("确定");
  EXPECT_EQ(find("Edit2").font().pointSize(), 15);
  EXPECT_EQ(context().settings.jb_inputformfontsize, 15);
  EXPECT_EQ(context().settings.jbxx_backfontsize, 16) << "the screen log keeps its own";

  ListBox& list = find<ListBox>("List1");
  double_click(list, list.visualRect(list.model()->index(1, 0)).center());
  EXPECT_EQ(front().windowTitle().toStdString(), "编缉事务内容");
  click("确认");

  fill("Edit2", "changed");
  // Closing the main window with an edit pending asks about it first. Yes stores the text, and the
  // new start must find it in the second task, the one that was double-clicked.
  act([&] { shell().main_window.close(); });
  answer("是否确认刚才的录入数据", Answer::Yes);
  ASSERT_FALSE(running());
  start();
  EXPECT_EQ(context().settings.jb_task[1].title, "changed");
}

TEST_F(DeskTools, TheReplacerCarriesALoggedRenamingIntoAnotherWindow) {
  // Names the folder for the work log before the renaming, since the replacer is to find the pair
  // of names there without anything typed into it.
  context().settings.jb_workrecorddir = data_folder;
  const Path old_name = write_data_file("a.txt", ""), new_name = data_folder / "b.txt";
  act([&] { file_rename(context(), old_name, new_name); });
  menu({"工具箱", "即时记录"});
  fill("Edit2", "see " + old_name.native());
  menu({"工具箱", "(文件目录)信息批量替换快手"});
  WindowList::frame_of(find("changefilenameinforms"))->move(0, 0);

  QWidget& handle = find("change_filename");
  // The drop point is given in the coordinates of the handle, so the point in the other window is
  // taken through screen coordinates.
  drag(handle, {5, 5}, handle.mapFromGlobal(find("Edit2").mapToGlobal(QPoint(20, 20))));
  expect_message("已替换操作累计1次");
  EXPECT_EQ(text_in("Edit2"), "see " + new_name.native());
  EXPECT_THAT(text_in("edit1"), testing::StartsWith("已替换完成1次{" + old_name.native() + "}=>{"));
}

// Each kind of window that keeps names takes the replacer's label when it is dragged onto one of its boxes.
class ReplacerTargets : public EditorJourney {
 protected:
  // Climbs from the widget through its parents to the first one that has a frame in the window
  // list. The widget has to lie inside such a window, as the climb ends nowhere else.
  static QMdiSubWindow* frame_around(QWidget& widget) {
    QWidget* inner = &widget;
    while (!WindowList::frame_of(*inner)) inner = inner->parentWidget();
    return WindowList::frame_of(*inner);
  }
};

TEST_F(ReplacerTargets, EveryWindowThatKeepsNamesTakesTheLabel) {
  const struct {
    std::string name;
    std::function<void()> open;
    std::string box;
    // The table editor holds the name twice, in a cell and in the note of the table, and so counts
    // 2.
    int replaced = 1;
    std::string question = {};  // answered Yes
  } cases[] = {
      {"table editor",
       [&] { open("单位 C(8)", {"old"}, {.note = "old"_gbk}); },
       "LABELEDITTEXT",
       2,
       "是否检查替换字符型字段"},
      {"query",
       [&] {
         menu({"数据/过程/查询文件", "新建单记录集查询"});
         fill("cx_btm", "old");
       },
       "cx_btm"},
      {"comparison",
       [&] {
         menu({"数据/过程/查询文件", "新建双记录集记录的对比查询"});
         fill("text1", "old");
       },
       "text1"},
      {"script editor",
       [&] {
         menu({"数据/过程/查询文件", "新建过程脚本程序"});
         act([&] { find<TextBox>("edittext").set_value("old"); });
       },
       "edittext"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    each.open();
    QWidget& target = find(each.box);
    // The target goes below and the replacer to the top, so that the replacer does not cover the
    // point where the label is dropped.
    frame_around(target)->move(0, 360);
    menu({"工具箱", "(文件目录)信息批量替换快手"});
    frame_around(find("changefilenameinforms"))->move(0, 0);
    // The pair is given directly, so this test needs no logged renaming.
    act([&] { find<TextBox>("edit1").set_value("{old}=>{new}"); });

    QWidget& handle = find("change_filename");
    drag(handle, {5, 5}, handle.mapFromGlobal(target.mapToGlobal(QPoint(8, 8))));
    if (!each.question.empty()) answer(each.question, Answer::Yes);
    const std::string count = std::to_string(each.replaced);
    expect_message("已替换操作累计" + count + "次");
    EXPECT_EQ(text_in(each.box), "new");
    EXPECT_EQ(text_in("edit1"), "已替换完成" + count + "次{old}=>{new}\n");
    // Leaves the changed window behind without saving, so the next kind of window starts in a
    // fresh program.
    abandon();
    start();
  }
}

}  // namespace
}  // namespace quarn
