#include "core/name_code_table.h"
#include "core/settings/recent.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "support/journey/journey_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StartUp : public JourneyTest {
 protected:
  void SetUp() override {}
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
  fill("Combo1", "1姓-名");
  EXPECT_EQ(text_in("Combo1"), "姓名");
  fill("Spinner1", "8");
  fill("Combo2", "姓名");
  type("\t");
  expect_message("不允许与记录名称字段相同");
  fill("Combo2", "");
  press("Down");
  press("Down");
  EXPECT_EQ(text_in("Spinner2"), "6");
  click("Check1");
  type("PX0001\tPX99999");
  click("确认退出");
  expect_message("请退出程序重新进入");
  EXPECT_FALSE(running());

  start();
  EXPECT_EQ(text_in("main_window"),
            program_folder.native() + "/QUARN:职工信息处理系统(当前元素所在路径:" + data_folder.native() + "/)");
  const Settings& settings = context().settings;
  EXPECT_EQ(settings.jbxx_key, "编号"_gbk);
  EXPECT_EQ(settings.jbxx_keyvalueprefix + "|" + settings.jbxx_keyvaluemax, "PX|9999");
  EXPECT_EQ(structure_of(context().tables.read(name_code_working_copy(context()))), "名称 C(8), 代码 C(3)");
}

TEST_F(StartUp, CancellingTheSystemSettingsChangesNothing) {
  initial_settings.jb_addpopbar4.add("/somewhere");
  start();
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

TEST_F(StartUp, ExitKeepsHistoriesPlacementAndNameCodesAndClearsTheProgramFolder) {
  use_name_codes();
  start();
  for (const char* script : {"/a/one.prg", "/b/two.prg", "/a/ONE.prg"})
    mhrefresh(context(), script, HistoryKind::Scripts);
  context().tables.write(name_code_working_copy(context()), make_table("名称 C(8), 代码 C(3)", {"张三|zs"}));
  for (const char* name : {"~left.p", "left.TMP", "kept.dbf"}) write_file(context().files, program_folder / name, "x");
  press("Ctrl+P");
  const QRect strip = shell().main_window.geometry();
  EXPECT_LT(strip.width(), 420);

  restart();
  EXPECT_EQ(shell().main_window.geometry(), strip);
  EXPECT_THAT(context().settings.jbxx_addpopbar2.entries(), ElementsAre("/a/ONE.prg", "/b/two.prg"));
  EXPECT_THAT(context().settings.jb_addpopbar4.entries(), ElementsAre("/a", "/b"));
  EXPECT_EQ(text_of(context().tables.read(name_code_table(context().settings))), "张三|zs");
  EXPECT_FALSE(file_exists(context().files, program_folder / "~left.p"));
  EXPECT_FALSE(file_exists(context().files, program_folder / "left.TMP"));
  EXPECT_TRUE(file_exists(context().files, program_folder / "kept.dbf"));
}

TEST_F(StartUp, FilesHandedOverDuringADialogAreOpenedAfterIt) {
  start(write_data_file("a.xlsx", "x"));
  hand_over(write_data_file("b.doc", "x"));
  hand_over(write_data_file("c.pdf", "x"));
  expect_message("本程序暂不支持右键自动打开该类后缀XLSX文件:" + data_folder.native() + "/a.xlsx");
  expect_message("b.doc");
  expect_message("c.pdf");
  EXPECT_TRUE(opened_with_desktop().empty());
}

TEST_F(StartUp, MenuKeysOpenTheirMenus) {
  start();
  press("Ctrl+N");
  EXPECT_EQ(popup_bars().front(), "~使用模板文件");
  press("Esc");
  press("Esc");
  press("Esc");
  context().settings.jb_addpopbar4.add("/a&b");
  press("Ctrl+L");
  EXPECT_THAT(popup_bars(), ElementsAre("/a&b"));
}

}  // namespace
}  // namespace quarn
