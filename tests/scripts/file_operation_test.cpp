/*
 * Runs the file statement of scripts on real files and compares the log it writes. The fixture
 * puts two files in folder a, and operate performs one statement and returns only that statement's
 * log. Within a test the statements build on each other, so their order matters. Refusals are
 * expected as log lines, while a file in use must also throw.
 */
#include "scripts/commands/file_operation.h"

#include "platform/files/file_operations.h"
#include "scripts/script_test.h"

namespace quarn {
namespace {

using testing::HasSubstr;

class FileOperationTest : public ScriptTest {
 protected:
  FileOperationTest() {
    context.files.create_folders(program_folder / "a");
    // Each file holds its own name, so its contents later tell which source it came from, and both
    // are 9 bytes long. The modified time is set to the host's clock because the log prints it.
    for (const char* name : {"a/R12.txt", "a/r34.TXT"}) {
      write_file(context.files, program_folder / name, name);
      context.files.set_modified(program_folder / name, host.clock);
    }
  }

  std::string operate(const std::string& source, FileAction action, const std::string& target = "") {
    fileoperate(context, {source, action, target});
    return take_log();
  }
};

TEST_F(FileOperationTest, CopiesMovesAndDeletesByPattern) {
  // Patterns ignore case and take either slash. {$2?$} stands for what the second ? matched, so
  // R12 gives 2 and then 1, and becomes r21.
  EXPECT_EQ(operate("a\\r??.txt", FileAction::Copy, "a/r{$2?$}{$1?$}.txt"),
            "a/R12.txt 复制至  a/r21.txt\na/r34.TXT 复制至  a/r43.txt\n");
  EXPECT_EQ(operate("a/*2.txt", FileAction::Move, "b/c/*.bak"), "a/R12.txt 重命名或移动为 b/c/R1.bak\n");
  EXPECT_EQ(contents(program_folder / "b/c/R1.bak"), "a/R12.txt");
  // A copy without a target changes nothing and only lists time and length.
  EXPECT_EQ(operate("a/*4.*", FileAction::Copy), "a/r34.TXT[修改时间]2024.03.15 09:30:00[长度]9\n");
  // The folder still holds files, so it is not deleted; once they are gone, the same statement
  // works.
  EXPECT_THAT(operate("a", FileAction::Delete), HasSubstr("a 未能被删除,操作失败原因是"));
  EXPECT_EQ(operate("a/*.*", FileAction::Delete), "a/r21.txt 被删除 \na/r34.TXT 被删除 \na/r43.txt 被删除 \n");
  EXPECT_EQ(operate("a", FileAction::Delete), "a 被删除\n");
  // An empty source with a target creates that folder, parents included. When it is already there,
  // nothing is logged.
  EXPECT_EQ(operate("", FileAction::Copy, "new/sub"), "新建一个目录:new/sub\n");
  EXPECT_EQ(operate("", FileAction::Copy, "new/sub"), "");
}

TEST_F(FileOperationTest, ANameWithoutExtensionKeepsItsStem) {
  write_file(context.files, program_folder / "a/notes", "");
  // The source has no extension, so *.* matches it and the target gets no trailing dot. The
  // pattern *. takes only such names.
  EXPECT_EQ(operate("a/n*.*", FileAction::Copy, "b/n*.*"), "a/notes 复制至  b/notes\n");
  EXPECT_EQ(operate("a/*.", FileAction::Move, "b/*.txt"), "a/notes 重命名或移动为 b/notes.txt\n");
}

TEST_F(FileOperationTest, LosesNoFileUnasked) {
  // One answer is enough: only R12 asks to overwrite, since r34.TXT and a/r34.txt are the same
  // file when case is ignored.
  host.answers = {Answer::No};
  EXPECT_EQ(operate("a/*.txt", FileAction::Copy, "a/r34.txt"),
            "a/R12.txt未能 复制至  a/r34.txt 操作失败原因是取消覆盖\n"
            "a/r34.TXT未能 复制至  a/r34.txt 操作失败原因是目标文件就是源文件\n");
  EXPECT_EQ(relative(host.questions.at(0)),
            "a/r34.txt\n[修改时间:2024.03.15 09:30:00 长度:9]文件已存在\n是否用文件\na/R12.txt\n"
            "[修改时间]2024.03.15 09:30:00[长度]9\n覆盖?");
  EXPECT_THAT(operate("a/R12.txt", FileAction::Move, "a/r34.txt"),
              HasSubstr("文件:a/r34.txt已存在,无法命名或移动操作"));
  EXPECT_EQ(operate("*.tmp", FileAction::Delete), "*.tmp未能 被删除  操作失败原因是源文件*.tmp找不到符合条件的文件\n");
  // While the file is locked, the delete both logs the failure and throws, and the file keeps its
  // contents.
  const FileLock lock = context.locks.acquire(program_folder / "a/r34.TXT", Access::Window);
  EXPECT_THROW(operate("a/r34.txt", FileAction::Delete), Error);
  EXPECT_THAT(take_log(), HasSubstr("未能 被删除 "));
  EXPECT_EQ(contents(program_folder / "a/r34.TXT"), "a/r34.TXT");
}

// Refusals are only logged, as above; a file that cannot be written stops a script, once the other files are done.
TEST_F(FileOperationTest, AFileInUseFailsTheStatementAfterTheOthers) {
  const Path held = program_folder / "b/R12.txt";
  context.files.create_folders(held.parent());
  write_file(context.files, held, "old");
  const FileLock lock = context.locks.acquire(held, Access::Window);
  // The user agrees to overwrite, so it is the lock and not a refusal that stops the copy.
  host.answers = {Answer::Yes};
  try {
    operate("a/*.txt", FileAction::Copy, "b/*.txt");
    // Reached only if nothing was thrown, which would otherwise pass unnoticed.
    ADD_FAILURE() << "no failure";
  } catch (const Error& error) {
    EXPECT_EQ(relative(to_utf8(error.text())), "文件正在使用中:b/R12.txt");
  }
  // The second file was copied after the first had failed, so the error is held back until all
  // files have been tried.
  EXPECT_EQ(take_log(),
            "a/R12.txt未能 复制至  b/R12.txt 操作失败原因是文件正在使用中:b/R12.txt\n"
            "a/r34.TXT 复制至  b/r34.txt\n");
  EXPECT_EQ(contents(held), "old");
}

}  // namespace
}  // namespace quarn
