/*
 * Checks renaming and copying of files, alone or as a list of paths inside a text. Each test sets
 * up files in the data folder, calls file_rename or filelistrename, and then looks at the files,
 * the log and the messages.
 */
#include "core/files/file_renaming.h"

#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using FileRenamingTest = CoreTest;

TEST_F(FileRenamingTest, ATableMovesWithItsCompanionsIntoANewFolder) {
  context.tables.write(data_folder / "a.dbf", make_table("M M", {"memo"}), {.accessory = "settings"});
  EXPECT_TRUE(file_rename(context, data_folder / "a.dbf", data_folder / "new/b.dbf"));
  EXPECT_EQ(text_of(context.tables.read(data_folder / "new/b.dbf")), "memo");
  EXPECT_EQ(contents(data_folder / "new/b.dbf.quarnacc"), "settings");
  // The new folder is the one entry left, so the table, its memo file and its accessory file have
  // all moved.
  EXPECT_EQ(context.files.list(data_folder).size(), 1u);
}

TEST_F(FileRenamingTest, EveryOutcomeEndsALogLine) {
  write_file(context.files, data_folder / "a", "text");
  // The cases depend on each other and must keep their order: b exists after the first, which
  // blocks B because names are compared without case, and a is gone after the fourth, so the last
  // copy fails. Naming the same file as ./a does nothing and leaves no log line.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"file_rename('a', 'b', 1)", "b", "源文件[a]复制至[b]"},
      {"file_rename('a', 'B')", "", "源文件[a]未能改名（移动）为[B]，因为目标文件早已经存在！！"},
      {"file_rename('a', './a')", "", ""},
      {"file_rename('a', 'c')", "c", "源文件[a]已重命名（移动）为[c]"},
      {"file_rename('a', 'd', 1)", "", "源文件[a]未能复制至[d]"},
  };
  for (const auto& [call, result, record] : cases) {
    EXPECT_EQ(eval(call), result);
    EXPECT_EQ(std::exchange(host.log, ""), std::string("时间:2024.03.15 09:30:00") + record + "\r\n");
  }
  EXPECT_EQ(contents(data_folder / "c"), "text");
}

TEST_F(FileRenamingTest, AListIsRenamedLineByLine) {
  const std::string a = write_data_file("a.txt", "").text();
  const std::string b = write_data_file("b.txt", "").text();
  // Only paths of existing files are offered for editing: the label before a path, the remark and
  // the missing file are left out of the prompt.
  std::string text = "标题:"_gbk + a + "\r\nremark\n" + b + "\n/no/such/file";
  const auto rename_to = [&](std::optional<std::string> names) {
    const auto edit = [&](const NameListPrompt& prompt) {
      EXPECT_EQ(prompt.names, a + "\r\n" + b + "\r\n");
      return names;
    };
    return filelistrename(context, text, FileTransfer::Move, edit, &text);
  };
  EXPECT_EQ(rename_to(std::nullopt), std::nullopt);
  // One line came back for two names, so nothing is renamed; lines are matched by position.
  EXPECT_EQ(rename_to(a + "2"), 0);
  EXPECT_THAT(host.messages, ElementsAre("禁止增删行！"));

  // The second name is unchanged and does not count. The text is updated in place, with the remark
  // left as it was.
  EXPECT_EQ(rename_to(a + "2\r\n" + b), 1);
  EXPECT_TRUE(file_exists(context.files, data_folder / "a.txt2"));
  EXPECT_THAT(text, HasSubstr(a + "2\r\nremark"));
  EXPECT_THAT(host.log, HasSubstr("(提示：本重命名过程"));
}

}  // namespace
}  // namespace quarn
