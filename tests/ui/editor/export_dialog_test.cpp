/*
 * Takes one table through the export dialog: saving is refused until a target is named, a change
 * of type swaps the suffix of the chosen path, and the row then arrives in that file.
 */
#include "platform/files/file_operations.h"
#include "support/journey/editor_journey.h"

namespace quarn {
namespace {

using ExportJourney = EditorJourney;

TEST_F(ExportJourney, TheTargetFollowsTheTypeAndReceivesTheView) {
  open("姓名 C(6), 工资 N(4)", {"张三|12"}, {.note = "n"});
  press("Ctrl+W");
  EXPECT_TRUE(find<QCheckBox>("附加各类定义信息").isChecked());
  EXPECT_FALSE(find("块存储").isEnabled());
  click("模板");
  EXPECT_EQ(text_in("Edit1"), "姓名_工资");
  click("数据表(.dbf)-dBASE III");
  click("确认保存");
  expect_message("请录入文件名或存储名");

  click("Command2");
  choose_file(data_folder / "out.dbf");
  click("文本(.txt)-分隔符为逗号");
  EXPECT_EQ(text_in("Edit1"), (data_folder / "out.txt").native());
  click("Check2");
  click("确认保存");
  expect_message("已存为:");
  EXPECT_FALSE(is_open("savetoanotherfile"));
  // Bytes are compared: GBK text, quotes around the character field only, and a CRLF.
  EXPECT_EQ(read_file(context().files, data_folder / "out.txt"), "\"张三\",12\r\n"_gbk);
}

}  // namespace
}  // namespace quarn
