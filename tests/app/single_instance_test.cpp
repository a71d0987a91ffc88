/*
 * Checks that a second start hands its file to the running instance, and that a new one takes over
 * after the first has ended.
 */
#include "app/single_instance.h"

#include <gmock/gmock.h>

#include <QTest>

#include "support/files/temp_folder.h"

namespace quarn {
namespace {

// A start of the program, with a lock table of its own.
struct ProgramStart {
  explicit ProgramStart(const Path& folder)
      : files(make_disk_file_system(folder)),
        instance(*files, folder, [this](const Path& file) { received.push_back(file); }) {}

  // Declared before instance, which is built from *files and must be destroyed first.
  std::unique_ptr<FileSystem> files;
  std::vector<Path> received;
  SingleInstance instance;
};

TEST(SingleInstance, ABusyInstanceGetsTheFileLaterAndAnEndedOneIsReplaced) {
  const TempFolder folder;
  const Path file = Path::from_native("/数据/a|b.dbf");
  {
    ProgramStart first(folder.path());
    ASSERT_TRUE(first.instance.next_run({}));
    EXPECT_FALSE(ProgramStart(folder.path()).instance.next_run(file));
    // The file arrives later, through the event loop that qWaitFor keeps turning.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first.received.empty(); }));
    EXPECT_THAT(first.received, testing::ElementsAre(file));
  }
  EXPECT_TRUE(ProgramStart(folder.path()).instance.next_run(file));
}

}  // namespace
}  // namespace quarn
