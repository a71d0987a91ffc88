#include "core/files/file_renaming.h"
#include "support/journey/journey_test.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::HasSubstr;

using DeskTools = JourneyTest;

TEST_F(DeskTools, TheCalculatorSumsTidiesAndTakesValues) {
  press("F1");
  type("(1+2)*3\n2 3*4\n");
  EXPECT_EQ(text_in("Text1"), "23.00");
  type("12");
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

TEST_F(DeskTools, ATaskIsKeptRemindedOfAndSubmitted) {
  set_clock(DateTime::parse("2024.03.15 10:00:00"));
  menu({"工具箱", "即时记录"});
  fill("mode", "W");
  click(find("Edit2"));
  expect_message("格式1");
  fill("mode", "每月");
  fill("label", "工资");
  fill("Edit2", "报税");
  press("Ctrl+Return");
  EXPECT_EQ(text_in("submit"), "提报完成");

  restart();
  expect_message("注意，今天有1件事情需要去做");
  click("提报完成");
  EXPECT_THAT(log(), HasSubstr("2024.03.15 10:00:00:工资#(起始日期20240315):报税"));
  EXPECT_EQ(text_in("date"), "2024.04.15");
  EXPECT_THAT(context().settings.jb_taskkey, HasSubstr("工资"_gbk));
}

TEST_F(DeskTools, TheReminderTakesAFontSizeADoubleClickAndALastEditAtExit) {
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
  act([&] { shell().main_window.close(); });
  answer("是否确认刚才的录入数据", Answer::Yes);
  ASSERT_FALSE(running());
  start();
  EXPECT_EQ(context().settings.jb_task[1].title, "changed");
}

TEST_F(DeskTools, TheReplacerCarriesALoggedRenamingIntoAnotherWindow) {
  context().settings.jb_workrecorddir = data_folder;
  const Path old_name = write_data_file("a.txt", ""), new_name = data_folder / "b.txt";
  act([&] { file_rename(context(), old_name, new_name); });
  menu({"工具箱", "即时记录"});
  fill("Edit2", "see " + old_name.native());
  menu({"工具箱", "(文件目录)信息批量替换快手"});
  WindowList::frame_of(find("changefilenameinforms"))->move(0, 0);

  QWidget& handle = find("change_filename");
  drag(handle, {5, 5}, handle.mapFromGlobal(find("Edit2").mapToGlobal(QPoint(20, 20))));
  expect_message("已替换操作累计1次");
  EXPECT_EQ(text_in("Edit2"), "see " + new_name.native());
  EXPECT_THAT(text_in("edit1"), testing::StartsWith("已替换完成1次{" + old_name.native() + "}=>{"));
}

}  // namespace
}  // namespace quarn
