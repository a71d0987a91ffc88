/*
 * Covers the small file helpers: splitting and completing paths, packing numbers into bytes,
 * telling files from folders, testing whether a file can be written, describing failures, and
 * sending texts and tables to the screen. Most tests prepare files or tables in the data folder
 * and compare a return value; screen output is read from the host's log, and failures from its
 * messages.
 */
#include "core/files/file_tests.h"
#include "core/files/screen_output.h"
#include "platform/files/file_system.h"
#include "platform/table/table_store.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using FileRoutinesTest = CoreTest;

TEST_F(FileRoutinesTest, TextsAndNumbersByName) {
  // The second GBK byte of 誠 equals a backslash, so paths have to be split by characters, not
  // bytes. A dot in a folder name is no extension, and a name ending in a dot counts as having
  // one. numtostring gives eight bytes, low byte first, and zeros for a negative number;
  // DWORDToNum ignores what follows the first four bytes.
  const std::pair<const char*, const char*> cases[] = {
      {R"(justmyfilename("a\誠b.txt  "))", "誠b.txt"},
      {R"(justmypath("/a\b/c"))", R"(/a\b)"},
      {R"(justmypath("誠c"))", ""},
      {R"(justmyfileext("/a.b/c"))", ""},
      {R"(mydefaultext("/a.b/c ", "DBF"))", "/a.b/c.dbf"},
      {R"(mydefaultext("x.", "dbf"))", "x."},
      {R"(modipathdot("abc\誠/b.txt/"))", "ABC./誠./B.TXT/."},
      {R"(dispcap("/data/A.dbf"))", "A.dbf<路径:/data>"},
      {"numtostring(65535) == chr(255) + chr(255) + replicate(chr(0), 6)", "T"},
      {"numtostring(-5) == replicate(chr(0), 8)", "T"},
      {"stringtonum(numtostring(18446744073709551615))", "18446744073709551615"},
      {"DWORDToNum(NumToDWORD(70000) + 'x')", "70000"},
      {"change31tospace('a' + chr(31) + '中')", "a 中"},
  };
  for (const auto& [expression, expected] : cases) EXPECT_EQ(eval(expression), expected) << expression;
  EXPECT_EQ(eval("desktoptempfile()"), context.folders.desktop.native() + "/TEMP");
  EXPECT_EQ(eval("desktoptempfile(2)"), context.folders.documents.native() + "/");
}

TEST_F(FileRoutinesTest, KindsOfPath) {
  write_data_file("a.txt", "");
  // This table lives where the table store locates it, not in the data folder, and testfiletype
  // has to find it there as well.
  context.tables.write(context.tables.locate("~t.p"), make_table("A L"));
  EXPECT_EQ(testfiletype(context, "..\\DATA\\ "), PathKind::Folder);
  EXPECT_EQ(testfiletype(context, "../data/A.TXT"), PathKind::File);
  EXPECT_EQ(testfiletype(context, "~t.p"), PathKind::File);
  EXPECT_EQ(testfiletype(context, "../data/*.txt"), PathKind::Nothing);
  EXPECT_EQ(testfiletype(context, ""), PathKind::Nothing);
}

TEST_F(FileRoutinesTest, MissingHeldAndReadOnlyFilesCannotBeWritten) {
  EXPECT_TRUE(testfilereadonly(context, data_folder / "a"));
  const Path file = write_data_file("a", "");
  EXPECT_FALSE(testfilereadonly(context, file));
  FileLock lock = context.locks.acquire(file, Access::Window);
  EXPECT_TRUE(testfilereadonly(context, file));
  // The lock has to go first, or it would still explain the result after the permissions change.
  lock.release();
  context.files.set_permissions(file, 0444);
  EXPECT_TRUE(testfilereadonly(context, file));
}

TEST_F(FileRoutinesTest, FailuresAreDescribed) {
  const Path file = write_data_file("a", "");
  // Fixes the modification time to the host's clock so that the message text is predictable.
  context.files.set_modified(file, host.clock);
  EXPECT_EQ(
      to_utf8(cannotopenfileproperty(context, "查询"_gbk, Path::from_text("../data/a"))),
      "作为查询文件打开失败:\n此文件的全部路径文件名为:\n" + file.native() + "\n文件修改时间:2024.03.15-09:30:00");
  EXPECT_TRUE(testmddirectory(context, data_folder / "x/y/"));
  // A file already has this name, so no folder can be made and the first of the two messages
  // appears.
  EXPECT_FALSE(testmddirectory(context, file));
  textfiletoscreen(context, Path::from_text("gone.txt"));
  EXPECT_THAT(host.messages, ElementsAre("无法制造该目录:" + file.native(), "不能将文件gone.txt输出至屏幕"));
}

TEST_F(FileRoutinesTest, ALongTextReachesTheScreenInWholeCharacters) {
  std::string text = "a";
  // The single byte in front puts each two-byte character at an odd offset, so reading the 140,001
  // bytes in blocks of even size splits a character at every block end.
  for (int i = 0; i < 70'000; ++i) text += "誠";
  textfiletoscreen(context, write_data_file("a.txt", to_gbk(text)));
  // A plain comparison keeps a failure from printing both long texts.
  EXPECT_TRUE(host.log == "该文本文件内容如下：\r\n" + text);
}

TEST_F(FileRoutinesTest, ATableReachesTheScreenInColumns) {
  table_to_screen(context, make_table("A L"));
  EXPECT_EQ(std::exchange(host.log, ""), "记录数为0个");
  table_to_screen(context, make_table("姓名 C(8), PAY N(8,2)", {"张三丰|1200.5", "*李四|7"}));
  // Chinese characters take two columns each. The mark of the second row is shown between its
  // number and its name, and 7 is filled up to the two decimals of the field.
  EXPECT_EQ(
      host.log,
      "该文本文件内容如下：\r\n记录号   姓名       PAY\r\n     1   张三丰 1200.50\r\n     2 * 李四      7.00\r\n");
}

}  // namespace
}  // namespace quarn
