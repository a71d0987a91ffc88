/*
 * Plays whole sessions, from the start through the settings dialog and some work to the exit and
 * the next start, and checks what is kept. A test first changes initial_settings, then calls start
 * and works the menus and controls by name. It reads the outcome from the live settings, from the
 * files in the data and program folders, or from the texts on the screen. What passes from one
 * session to the next does so through those folders.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>

#include "core/name_code_table.h"
#include "core/settings/recent.h"
#include "core/settings/settings_files.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "queries/query_file.h"
#include "support/journey/journey_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StartUp : public JourneyTest {
 protected:
  // Leaves out the start that the base class makes, so that a test can change initial_settings
  // before it calls start itself.
  void SetUp() override {}
  // Has to run before start. The width 8 is that of the field 名称 in the name code tables which the
  // tests write.
  void use_name_codes() {
    initial_settings.jbxx_recordname = "姓名"_gbk;
    initial_settings.jbxx_recordnamelen = 8;
  }
};

TEST_F(StartUp, FirstStartLeadsThroughTheSystemSettingsToAWorkingDataFolder) {
  initial_settings.jbxx_dir = {};
  start();
  EXPECT_THAT(text_in("screeneditbox"), HasSubstr("您好，现在时间是"));
  const Path sample = data_folder / "staff.dbf";
  context().tables.write(sample, make_table("姓名 C(8), 工资 N(8,2), 编号 C(6)"));

  menu({"设置定义", "系统设置"});
  answer("例举一个元素文件", Answer::Yes);
  choose_file(sample);
  EXPECT_EQ(text_in("Text1"), data_folder.native());
  fill("Text7", "职工");
  // Characters that do not belong in a field name are dropped, here the leading digit and the
  // hyphen, which leaves 姓名.
  fill("Combo1", "1姓-名");
  EXPECT_EQ(text_in("Combo1"), "姓名");
  fill("Spinner1", "8");
  fill("Combo2", "姓名");
  // The Tab leaves the box, and only then is the name compared with the one in Combo1.
  type("\t");
  expect_message("不允许与记录名称字段相同");
  fill("Combo2", "");
  // Two steps down the list reach 编号, whose width of 6 then appears in Spinner2.
  press("Down");
  press("Down");
  EXPECT_EQ(text_in("Spinner2"), "6");
  click("Check1");
  // The key is 6 wide, so PX99999 is cut to PX9999; without the prefix PX this leaves 9999 as the
  // highest number.
  type("PX0001\tPX99999");
  click("确认退出");
  expect_message("请退出程序重新进入");
  // A newly chosen data folder ends the program, and its settings take effect with the next start.
  EXPECT_FALSE(running());

  start();
  EXPECT_EQ(text_in("main_window"),
            program_folder.native() + "/QUARN:职工信息处理系统(当前元素所在路径:" + data_folder.native() + "/)");
  const Settings& settings = context().settings;
  EXPECT_EQ(settings.jbxx_key, "编号"_gbk);
  EXPECT_EQ(settings.jbxx_keyvalueprefix + "|" + settings.jbxx_keyvaluemax, "PX|9999");
  // The name column takes its width from the 8 entered in Spinner1.
  EXPECT_EQ(structure_of(context().tables.read(name_code_working_copy(context()))), "名称 C(8), 代码 C(3)");
}

// A typed field name takes its width as a picked one does; once a data folder is set its tables fill the lists, and a
// width that would not hold the element tables' keys is stored only when the user insists.
TEST_F(StartUp, TypedFieldNamesTakeTheirWidthsAndNarrowerOnesAreQuestioned) {
  const auto listed = [this](std::string_view box) {
    std::vector<std::string> items;
    for (int item = 0; item < find<QComboBox>(box).count(); ++item) {
      items.push_back(find<QComboBox>(box).itemText(item).toStdString());
    }
    return items;
  };
  initial_settings.jbxx_dir = {};
  start();
  const Path sample = data_folder / "人员.dbf"_gbk;
  context().tables.write(sample, make_table("编号 C(4), 姓名 C(8)"));
  menu({"设置定义", "系统设置"});
  answer("例举一个元素文件", Answer::Yes);
  choose_file(sample);
  fill("Combo1", "姓名");
  fill("Combo2", "编号");
  type("\t");
  // Both widths come from the sample table, although the names were typed and not picked.
  EXPECT_EQ(text_in("Spinner1") + "," + text_in("Spinner2"), "8,4");
  click("确认退出");
  expect_message("请退出程序重新进入");
  EXPECT_EQ(read_data_folder_settings(context().files, data_folder).value().jbxx_keylen, 4);

  // Only this table has the field 部门, so its presence in the list below shows that the lists come
  // from the data folder.
  context().tables.write(data_folder / "人员.ry"_gbk, make_table("编号 C(4), 姓名 C(8), 部门 C(10)", {"0001|张三|"}));
  start();
  menu({"设置定义", "系统设置"});
  EXPECT_THAT(listed("Combo2"), ElementsAre("编号", "姓名", "部门"));
  // This width does not survive, since entering the field name afterwards brings back the 4 of the
  // table.
  fill("Spinner2", "1");
  fill("Combo2", "编号");
  type("\t");
  EXPECT_EQ(text_in("Spinner2"), "4");
  // Set after the name, the 1 stays. It is less than the 4 in the table, so confirming asks first,
  // and the answer No keeps the dialog open and the stored width at 4.
  fill("Spinner2", "1");
  click("确认退出");
  answer("主键字段编号的长度为1，小于元素数据表人员.ry中该字段的长度4。", Answer::No);
  EXPECT_TRUE(is_open("jbxxconfig"));
  EXPECT_EQ(context().settings.jbxx_keylen, 4);

  click("Command1");
  choose_file(data_folder);
  EXPECT_THAT(listed("Combo1"), ElementsAre("编号", "姓名", "部门"));
  click("确认退出");
  answer("主键字段编号的长度为1", Answer::Yes);
  // The data folder is the same as before, so confirming does not end the program.
  EXPECT_TRUE(running());
  EXPECT_EQ(read_data_folder_settings(context().files, data_folder).value().jbxx_keylen, 1);
}

TEST_F(StartUp, AKeyFieldThatIsNotOfCharacterTypeIsRefusedByTheSettings) {
  start();
  // The key field is numeric here. Its width would do, but its type makes the dialog refuse it and
  // stay open.
  context().tables.write(data_folder / "人员.ry"_gbk, make_table("编号 N(6), 姓名 C(8)", {"1|张三"}));
  menu({"设置定义", "系统设置"});
  fill("Combo1", "姓名");
  fill("Combo2", "编号");
  type("\t");
  click("确认退出");
  expect_message("元素数据表人员.ry中的字段编号不是字符型字段，不能作主键字段");
  EXPECT_TRUE(is_open("jbxxconfig"));
  EXPECT_EQ(context().settings.jbxx_key, "");
  click("取消");
}

TEST_F(StartUp, AnElementWithoutAWordIsCalledAnElement) {
  // With no word of its own for an element, the title falls back to 元素.
  initial_settings.jbxx_basiccaption.clear();
  start();
  EXPECT_THAT(text_in("main_window"), HasSubstr("/QUARN:元素信息处理系统(当前元素所在路径:"));
}

TEST_F(StartUp, CancellingTheSystemSettingsChangesNothing) {
  initial_settings.jb_addpopbar4.add("/somewhere");
  start();
  // Set only in memory, this value would be lost if choosing a folder or cancelling loaded the
  // settings again.
  context().settings.jbxx_backcolor = 1;
  menu({"设置定义", "系统设置"});
  click("清除");
  EXPECT_EQ(text_in("Text1"), "");
  click("Command1");
  choose_file(program_folder);
  click("取消");
  EXPECT_EQ(context().settings.jbxx_dir, data_folder);
  EXPECT_EQ(context().settings.jbxx_backcolor, 1);
  EXPECT_THAT(menu_bars({"历史文件夹"}), ElementsAre("/somewhere"));
}

TEST_F(StartUp, ConfirmingTheSettingsWithoutADataFolderLetsTheProgramGoOn) {
  initial_settings.jbxx_dir = {};
  start();
  menu({"设置定义", "系统设置"});
  // The button has to show a Chinese text instead of Qt's English one.
  EXPECT_THAT(dynamic_cast<QMessageBox&>(front()).button(QMessageBox::Yes)->text().toStdString(), HasSubstr("是"));
  answer("例举一个元素文件", Answer::No);
  click("确认退出");
  EXPECT_TRUE(running());
}

TEST_F(StartUp, WithoutADataFolderTheSettingsAndHistoriesOutlastTheExit) {
  initial_settings.jbxx_dir = {};
  start();
  // The query below names this table as its record set.
  context().tables.write(program_folder / "pay.dbf", make_table("工资 N(8,2)", {"1"}));
  const Path query = program_folder / "q.inq";
  write_query_file(context().files, query, QuerySettings{.cx_jlj = "<<pay>>"});
  menu({"数据/过程/查询文件", "打开文件"});
  choose_file(query);
  // The system settings cannot be chosen while a document is open, so the query's window is closed
  // first.
  act([this] { shell().windows.curef()->close(); });
  menu({"设置定义", "系统设置"});
  answer("例举一个元素文件", Answer::No);
  fill("Combo1", "姓名");
  fill("Spinner1", "8");
  fill("Combo2", "编号");
  fill("Spinner2", "6");
  click("确认退出");
  ASSERT_TRUE(running());

  restart();
  EXPECT_THAT(menu_bars({"历史查询"}), ElementsAre(query.native()));
  menu({"设置定义", "系统设置"});
  answer("例举一个元素文件", Answer::No);
  EXPECT_EQ(text_in("Combo1") + text_in("Spinner1") + text_in("Combo2") + text_in("Spinner2"), "姓名8编号6");

  // A data folder chosen later starts from its own settings, and those of the program folder stay where they are.
  click("Command1");
  choose_file(data_folder);
  EXPECT_EQ(text_in("Combo2"), "");
  fill("Combo2", "工号");
  click("确认退出");
  expect_message("请退出程序重新进入");
  start();
  EXPECT_EQ(context().settings.jbxx_key, "工号"_gbk);
  // Choosing 工号 for the data folder must not overwrite the key stored in the program folder.
  EXPECT_EQ(read_data_folder_settings(context().files, program_folder).value().jbxx_key, "编号"_gbk);
}

// A sample table only lends its fields: a folder without settings of its own takes those in use, histories included.
TEST_F(StartUp, ASampleTableInAFolderWithoutSettingsKeepsWhatTheUserHad) {
  initial_settings.jbxx_dir = {};
  start();
  Settings& settings = context().settings;
  settings.jbxx_basiccaption = "职工"_gbk;
  settings.jbxx_recordname = "姓名"_gbk;
  settings.jbxx_recordnamelen = 8;
  settings.jbxx_key = "编号"_gbk;
  settings.jbxx_keylen = 6;
  // Also brings the script's folder /a into the folder history, where the last check finds it
  // behind the newer sample folder.
  mhrefresh(context(), "/a/one.prg", HistoryKind::Scripts);
  savepointermem(context());
  const Path folder = data_folder / "sample";
  const Path sample = folder / "staff.dbf";
  context().files.create_folders(folder);
  context().tables.write(sample, make_table("工号 C(4), 姓名 C(8)"));

  menu({"设置定义", "系统设置"});
  answer("例举一个元素文件", Answer::Yes);
  choose_file(sample);
  EXPECT_EQ(text_in("Text1"), folder.native());
  EXPECT_EQ(text_in("Text7") + text_in("Combo1") + text_in("Spinner1") + text_in("Combo2") + text_in("Spinner2"),
            "职工姓名8编号6");
  fill("Combo2", "工号");
  click("确认退出");
  expect_message("请退出程序重新进入");
  start();
  EXPECT_EQ(context().settings.jbxx_recordname + context().settings.jbxx_key, "姓名工号"_gbk);
  EXPECT_THAT(context().settings.jbxx_addpopbar2.entries(), ElementsAre("/a/one.prg"));
  EXPECT_THAT(menu_bars({"历史文件夹"}), ElementsAre(folder.native(), "/a"));
  EXPECT_EQ(read_data_folder_settings(context().files, folder).value().jbxx_basiccaption, "职工"_gbk);
}

TEST_F(StartUp, SavedEditsOfTheNameCodesOutlastTheExit) {
  use_name_codes();
  start();
  const Path table = name_code_table(context());
  const auto type_name_and_save = [this](const char* name) {
    type(name);
    press("Ctrl+S");
    expect_message("名称代码表已更新");
  };
  // Written to the working copy only; the restart carries it over into the table that the rest of
  // the test reads.
  context().tables.write(name_code_working_copy(context()), make_table("名称 C(8), 代码 C(3)", {"张三|zs"}));
  restart();

  menu({"设置定义", "系统设置"});
  click("Command2");
  type_name_and_save("章三");
  act([this] { front().close(); });
  // Cancelling the settings does not take back the name codes, because Ctrl+S has already saved
  // them.
  click("取消");
  restart();
  EXPECT_EQ(text_of(context().tables.read(table)), "章三|zs");

  // The second way to the same table: handed over as a file instead of opened from the settings
  // dialog.
  hand_over(table);
  type_name_and_save("赵四");
  restart();
  EXPECT_EQ(text_of(context().tables.read(table)), "赵四|zs");
}

TEST_F(StartUp, TheWindowMenuTellsTemporaryTablesByTheirOrigin) {
  start();
  const Path table = data_folder / "pay.dbf";
  context().tables.write(table, make_table("工资 N(8,2)", {"1"}));
  hand_over(table);
  press("F9");
  EXPECT_THAT(menu_bars({"窗口"}),
              ElementsAre("重排窗口", "-", testing::EndsWith(">"), testing::EndsWith(">:pay.dbf")));
}

TEST_F(StartUp, AMissingFileLeavesItsHistoryWhenChosen) {
  // The path has no extension because menu accepts a part of an entry's text, so the same string
  // finds the entry in each of the three histories.
  const std::string gone = "D:\\GONE\\A";
  initial_settings.jbxx_addpopbar1.add(gone + ".DBF");
  initial_settings.jbxx_addpopbar2.add(gone + ".PRG");
  initial_settings.jbxx_addpopbar3.add(gone + ".INQ");
  start();
  for (const char* pad : {"历史数据表", "历史脚本程序", "历史查询"}) {
    menu({pad, gone});
    expect_message("不存在");
  }
  for (const HistoryKind kind : {HistoryKind::Tables, HistoryKind::Scripts, HistoryKind::Queries}) {
    EXPECT_THAT(history_of(context().settings, kind).entries(), testing::IsEmpty());
  }
}

TEST_F(StartUp, ExitKeepsHistoriesPlacementAndNameCodesAndClearsTheProgramFolder) {
  use_name_codes();
  start();
  // Names that differ only in case are one entry: the third call replaces /a/one.prg by its own
  // spelling and moves it to the front, so /a also comes before /b among the folders.
  for (const char* script : {"/a/one.prg", "/b/two.prg", "/a/ONE.prg"})
    mhrefresh(context(), script, HistoryKind::Scripts);
  context().tables.write(name_code_working_copy(context()), make_table("名称 C(8), 代码 C(3)", {"张三|zs"}));
  // The first two names are cleared away at the exit, whatever the case of their extension; the
  // third shows that other files stay.
  for (const char* name : {"~left.p", "left.TMP", "kept.dbf"}) write_file(context().files, program_folder / name, "x");
  // Shrinks the main window to a narrow strip, a placement that the next start has to restore
  // exactly.
  press("Ctrl+P");
  const QRect strip = shell().main_window.geometry();
  EXPECT_LT(strip.width(), 420);

  restart();
  EXPECT_EQ(shell().main_window.geometry(), strip);
  EXPECT_THAT(context().settings.jbxx_addpopbar2.entries(), ElementsAre("/a/ONE.prg", "/b/two.prg"));
  EXPECT_THAT(context().settings.jb_addpopbar4.entries(), ElementsAre("/a", "/b"));
  EXPECT_EQ(text_of(context().tables.read(name_code_table(context()))), "张三|zs");
  EXPECT_FALSE(file_exists(context().files, program_folder / "~left.p"));
  EXPECT_FALSE(file_exists(context().files, program_folder / "left.TMP"));
  EXPECT_TRUE(file_exists(context().files, program_folder / "kept.dbf"));
}

TEST_F(StartUp, FilesHandedOverDuringADialogAreOpenedAfterIt) {
  // The message about the first file is still open when the other two arrive, so they have to wait
  // and then come in the order of their arrival.
  start(write_data_file("a.xlsx", "x"));
  hand_over(write_data_file("b.doc", "x"));
  hand_over(write_data_file("c.pdf", "x"));
  expect_message("本程序暂不支持右键自动打开该类后缀XLSX文件:" + data_folder.native() + "/a.xlsx");
  expect_message("b.doc");
  expect_message("c.pdf");
  // Files handed over from outside are only reported; a workbook chosen in the open dialog does go
  // to the desktop.
  EXPECT_TRUE(opened_with_desktop().empty());
}

TEST_F(StartUp, MenuKeysOpenTheirMenus) {
  start();
  press("Ctrl+N");
  EXPECT_EQ(popup_bars().front(), "~使用模板文件");
  press("Esc");
  press("Esc");
  press("Esc");
  // Qt takes a single & in a menu text as the mark of a shortcut letter, so the path must be
  // escaped to be shown whole.
  context().settings.jb_addpopbar4.add("/a&b");
  press("Ctrl+L");
  EXPECT_THAT(popup_bars(), ElementsAre("/a&b"));
}

}  // namespace
}  // namespace quarn
