/*
 * Covers the windows that work on files: backup and restore, the file search, the favourites menu
 * and the table templates. The tests prepare files, tables or settings, go through the menus and
 * dialogs, and then look at the files, the settings or the table editor that came out of it.
 * Backup projects and favourites are read again after a restart, because they have to survive one.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "support/journey/journey_test.h"
#include "support/table/tables.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/table_editors.h"
#include "ui/widgets/text_adapter.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class FileTools : public JourneyTest {
 protected:
  // Clicks the middle of the first column of a row, which has to be in view for its rectangle to
  // lie on the widget. Shift as modifier extends the selection to that row.
  void click_row(std::string_view list, int row, Qt::KeyboardModifiers modifiers = {}) {
    auto& view = find<QAbstractItemView>(list);
    click(view, view.visualRect(view.model()->index(row, 0)).center(), modifiers);
  }

  // The table in the last editor window of the list. At least one editor has to be open.
  const Table& edited_table() { return TableEditors::of(shell()).windows().back()->document().table(); }
};

TEST_F(FileTools, AProjectIsBackedUpAndRestored) {
  write_data_file("工资/一月.txt"_gbk, "January");
  const Path archive = data_folder / "pay(after-).hmxbkf";
  menu({"工具箱", "备份压缩"});
  EXPECT_FALSE(is_open("progress"));
  // Without a project there is nothing to pack; the start is refused with a message.
  click("压缩开始");
  expect_message("再开始压缩");
  click_row("projects", 0);
  type("每日");
  click("确认");
  click("增加欲压缩的目录");
  choose_file(data_folder / "工资"_gbk);
  click("choose_archive");
  choose_file(data_folder / "pay.hmxbkf");
  // The chosen pay.hmxbkf gets (after-) put into its name, so the archive has to be looked for
  // under the longer one.
  EXPECT_EQ(text_in("archive_name"), archive.native());
  click("压缩开始");
  expect_message("上次压缩后文件仍没找到");
  expect_message("已备份文件完毕");
  EXPECT_FALSE(is_open("progress"));
  click("保存现场退出");
  restart();
  // The stored project and the empty entry for a new one.
  ASSERT_EQ(context().settings.jb_bkf.size(), 2);
  EXPECT_THAT(context().settings.jb_bkf[0].archives, EndsWith(archive.text()));

  // Points the previous folder elsewhere, so that the file dialog opening in the data folder
  // cannot be owed to it.
  context().settings.jbxx_predir = program_folder;
  menu({"工具箱", "解包文件"});
  EXPECT_EQ(qobject_cast<QFileDialog*>(QApplication::activeModalWidget())->directory(), QDir(path_to_qt(data_folder)));
  choose_file(archive);
  fill("sought", "一月");
  click("find");
  // Marks the row the search has found; the export and both restores work on the marked files.
  press("Space");
  click("导出所选文件信息至数据表");
  choose_file(data_folder / "names.dbf");
  expect_message("所选择的文件名信息已生成");
  EXPECT_EQ(find("restorebkffile").windowTitle().toStdString(), "按ESC键后中断退出...");
  EXPECT_THAT(cells_of(context().tables.read(data_folder / "names.dbf"), "备份文件名"), ElementsAre(archive.name()));
  // Replaces the exported table by a known text, so that an overwrite in spite of the answer No
  // would be noticed.
  write_data_file("names.dbf", "kept");
  click("导出所选文件信息至数据表");
  choose_file(data_folder / "names.dbf");
  answer("已存在相同的文件名,是否覆盖?", Answer::No);
  EXPECT_EQ(read_file(context().files, data_folder / "names.dbf"), "kept");
  click("所选文件恢复到新目录");
  choose_file(data_folder);
  expect_message("恢复操作执行完毕");
  // Restoring to a new folder puts the file straight into it, without the folder 工资 it came from.
  EXPECT_EQ(read_file(context().files, data_folder / "一月.txt"_gbk), "January");
  click("所选文件恢复到原目录位置");
  answer("确认恢复到原目录", Answer::Yes);
  // The file was not removed from its old place, so the restore has to ask, and Cancel ends the
  // whole operation.
  answer("已经存在", Answer::Cancel);
  expect_message("已中断恢复操作");
  click("退出");
}

TEST_F(FileTools, StoringOnTheNewProjectRowKeepsTheChangesToTheOthers) {
  context().settings.jb_bkf = {{"每日"_gbk, "old", {}, ""}, {}};
  menu({"工具箱", "备份压缩"});
  EXPECT_EQ(find<QLineEdit>("start_time").inputMask().toStdString(), "9999.99.99 99:99:99");
  click_row("projects", 0);
  fill("content", "new");
  // Just the digits are typed; the input mask supplies the dots, the space and the colons.
  fill("start_time", "20250103083000");
  EXPECT_EQ(text_in("start_time"), "2025.01.03 08:30:00");
  // Leaves the edited project before confirming. The confirm is then given on the empty row and
  // must still store the changes made to row 0.
  click_row("projects", 1);
  click("确认");
  click("保存现场退出");
  restart();
  ASSERT_EQ(context().settings.jb_bkf.size(), 2);
  EXPECT_EQ(context().settings.jb_bkf[0].content, "new");
  EXPECT_EQ(context().settings.jb_bkf[0].start_time.text(), "2025.01.03 08:30:00");
}

TEST_F(FileTools, FoundTablesAreDescribedSummedUpAndExported) {
  write_data_file("pay/note.txt", "text");
  context().tables.write(data_folder / "pay/a.dbf", make_table("工资 N(8)", {"1", "2"}));
  context().tables.write(data_folder / "pay/b.dbf", make_table("工资 N(8)", {"5"}));
  menu({"数据/过程/查询文件", "文件（近期文件)搜寻查找"});
  QWidget& search = find("lookupdbffile");
  click("选择/添加路径文件");
  choose_file(data_folder / "pay");
  click("确认");
  answer("是否先清除目前文件列表", Answer::Yes);
  fill("words", "dbf");
  click("过滤文件名");
  click_row("files", 0);
  EXPECT_THAT(text_in("edit1"), HasSubstr("共有记录2个"));
  // With Shift both tables are selected, so the summary gets a row for each of them.
  click_row("files", 1, Qt::ShiftModifier);
  right_click(find("edit1"));
  choose({"所列数据表汇总并形成汇总表"});
  // The rows end in the number of records and the sum: a.dbf has two records with 1 + 2 = 3, b.dbf
  // one record with 5.
  EXPECT_THAT(rows_of(edited_table()), ElementsAre(EndsWith("|2|3"), EndsWith("|1|5")));

  // The summary opened in a window of its own, so the search window has to be brought to the front
  // again.
  act([&] { shell().windows.show(search); });
  // Takes the filter back, which is why note.txt is in the exported list again.
  click("←");
  click("导出文件列表");
  EXPECT_THAT(cells_of(edited_table(), "文件名"), ElementsAre("a.dbf", "b.dbf", "note.txt"));
  act([&] { shell().windows.show(search); });
  click_row("files", 0);
  click("打开");
  EXPECT_EQ(text_of(edited_table()), "1; 2");
}

TEST_F(FileTools, FavouritesReachTheirMenu) {
  menu({"常用目录", "常用目录(文件、记录集)设置"});
  // The empty line and the repeated <<a>>, which differs by trailing spaces, are dropped. The
  // settings keep \- as typed, while the menu shows it as a plain dash.
  type("<<a>>\n\n<<a>>  \n\\-");
  click("增加目录名");
  choose_file(data_folder);
  click("确认");
  restart();
  EXPECT_THAT(context().settings.jb_dirfreq, ElementsAre("<<a>>", "\\-", data_folder.text() + "/"));
  const std::vector<std::string> bars = menu_bars({"常用目录"});
  // Compares the last three bars, as the menu has fixed ones before the favourites.
  EXPECT_THAT(std::vector(bars.end() - 3, bars.end()), ElementsAre("<<a>>", "-", data_folder.native() + "/"));
}

TEST_F(FileTools, ATemplateIsDeletedAndAnotherMakesATable) {
  context().settings.jbxx_dbftpl = {{"one", "a C(1)"}, {"two", "b N(5,2)"}, {"three", "c D"}};
  menu({"数据/过程/查询文件", "新建数据表", "使用模板文件"});
  click_row("templates", 0);
  click("删除");
  click("确定");
  // With the first template deleted, row 0 is now b N(5,2), and the table made from it shows its
  // field name in capitals.
  click_row("templates", 0);
  click("确定");
  EXPECT_EQ(structure_of(edited_table()), "B N(5,2)");
  EXPECT_EQ(context().settings.jbxx_dbftpl.size(), 2);
}

}  // namespace
}  // namespace quarn
