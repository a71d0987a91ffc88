/*
 * Checks path lookup, big streams, moves, folder walks, the search for standard folders and file
 * locks on real files in a temporary folder. The fixture gives each test a new folder and the file
 * system that works on it. The lock tests set two kinds of rival against that file system's lock
 * table: a second file system made over the same folder, and HeldElsewhere, whose constructor
 * throws std::runtime_error when it cannot get its hold. Refusals by the code under test arrive as
 * Error or as false from available().
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/files/file_operations.h"
#include "platform/files/standard_folders.h"
#include "platform/files/walk.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"
#include "support/files/faulty_file_system.h"
#include "support/files/held_elsewhere.h"
#include "support/files/temp_folder.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class FileSystemTest : public testing::Test {
 protected:
  // Cuts the folder's own path and the slash after it from each entry, so it may only be given
  // entries that lie below the folder.
  std::vector<std::string> relative(const std::vector<FileInfo>& entries) const {
    std::vector<std::string> names;
    for (const FileInfo& entry : entries) names.push_back(entry.path.text().substr(folder.path().text().size() + 1));
    return names;
  }

  TempFolder folder;
  // Refers into the folder, so it has to be declared after it: members are initialized in the
  // order of their declaration.
  FileSystem& files = folder.files();
};

// The two names differ only in the case of one letter. The first lookup matches "small" exactly;
// the second, with .DBF, matches neither exactly and has to settle on "capital". A dot at the end
// of a name is ignored, and locate takes the spelling on disk for the part that exists (Data) but
// keeps the given one for the part that does not (New).
TEST_F(FileSystemTest, LooksUpTheExactSpellingFirstThenIgnoresCase) {
  folder.write("Data/工资A.dbf"_gbk, "capital");
  folder.write("Data/工资a.dbf"_gbk, "small");
  folder.write("Data/plain", "plain");
  EXPECT_EQ(read_file(files, Path::from_text("DATA\\工资a.dbf"_gbk)), "small");
  EXPECT_EQ(read_file(files, Path::from_text("data/./工资a.DBF"_gbk)), "capital");
  EXPECT_EQ(read_file(files, Path::from_text("data/PLAIN.")), "plain");
  EXPECT_EQ(files.locate(Path::from_text("x/../DATA/New/")), folder / "Data/New");
}

TEST_F(FileSystemTest, SomePathsNameNoFile) {
  // folder / "C:/a" would name C:/a in the working folder, since a drive letter makes a path absolute.
  std::filesystem::create_directory(folder.path().native() + "/C:");
  std::ofstream(folder.path().native() + "/C:/a") << "x";
  folder.write("b", "x");
  ASSERT_EQ(::mkfifo((folder / "pipe").native().c_str(), 0600), 0);
  // The length 3 keeps the NUL inside the second name; since a file "b" exists, a name cut off at
  // the NUL would wrongly reach it. The pipe has to be refused before it is opened in the ordinary
  // way, because opening a pipe that has no other end blocks.
  for (const std::string& name : {std::string("C:\\a"), std::string("b\0c", 3), std::string(), std::string("pipe")}) {
    EXPECT_FALSE(file_exists(files, Path::from_text(name))) << name;
    EXPECT_THROW(read_file(files, Path::from_text(name)), Error) << name;
    EXPECT_THROW(write_file(files, Path::from_text(name), "y"), Error) << name;
  }
}

// The size lies above 2^32 = 4,294,967,296, so an offset kept in 32 bits would land elsewhere.
// "abcd" goes to kSize, "XY" at kSize + 3 overwrites the d and adds one byte, and "z" then goes to
// the end of the file, not behind the d, which gives "abcXYz".
TEST_F(FileSystemTest, StreamsReachBeyondFourGigabytes) {
  constexpr std::uint64_t kSize = 5'000'000'000;
  const Path big = folder.write("big", "");
  std::filesystem::resize_file(big.native(), kSize);
  const auto writer = files.open_write(big, WriteMode::Append);
  writer->write("abcd");
  writer->write_at(kSize + 3, "XY");
  writer->write("z");
  writer->close();
  const auto reader = files.open_read(big);
  reader->seek(kSize);
  EXPECT_EQ(reader->read(std::string::npos), "abcXYz");
}

// Root may write to a file whatever its permission bits say, so the refusal must come from the
// file system class looking at them itself. Replacing the file by moving another onto it counts as
// writing too.
TEST_F(FileSystemTest, ReadOnlyFilesAreRefusedEvenForRoot) {
  const Path file = folder.write("a", "old");
  files.set_permissions(file, 0444);
  EXPECT_THROW(write_file(files, file, "new"), Error);
  EXPECT_THROW(append_to_file(files, file, "new"), Error);
  EXPECT_THROW(delete_file(files, file), Error);
  EXPECT_THROW(move_file(files, folder.write("b", "new"), file), Error);
  EXPECT_EQ(folder.read("a"), "old");
}

TEST_F(FileSystemTest, MovesByCopyingWhereRenamingFails) {
  const DateTime time(Date::from_parts(2020, 2, 29), 8, 0, 1);
  files.set_modified(folder.write("a", "text"), time);
  files.set_permissions(folder / "a", 0600);
  FaultyFileSystem faulty(files);
  faulty.fault_at(3, Fault::Fail);
  move_file(faulty, folder / "a", folder / "b");
  // Without this the test could pass by a plain rename: a move that made fewer than three calls
  // would never meet the fault, and time and permissions would be kept anyway.
  EXPECT_TRUE(faulty.fault_happened());
  EXPECT_EQ(files.info(folder / "b")->modified, time);
  EXPECT_EQ(files.info(folder / "b")->permissions, 0600u);

  // Looked up without regard to case, the target is the source itself. The move must still change
  // the spelling, and must not take the file for an obstacle or remove it.
  move_file(files, folder / "b", folder / "B");
  EXPECT_THAT(folder.names(), ElementsAre("B"));
}

TEST_F(FileSystemTest, WalksAreSortedAndSkipPipesAndLinkedFolders) {
  for (const char* name : {"b.DBF", "A.dbf", "c", "sub/d.dbf", "sub/e.txt"}) folder.write(name, "");
  // The link leads back to the folder that holds it, so a walk that followed it would never end.
  std::filesystem::create_directory_symlink(folder.path().native(), (folder / "sub/loop").native());
  ASSERT_EQ(::mkfifo((folder / "pipe.dbf").native().c_str(), 0600), 0);
  std::vector<FileInfo> walked;
  walk_folder(files, folder.path(), [&](const FileInfo& entry) {
    walked.push_back(entry);
    return true;
  });
  EXPECT_THAT(relative(walked), ElementsAre("A.dbf", "b.DBF", "c", "sub", "sub/d.dbf", "sub/e.txt"));
  // "*.*" also matches "c", which has no dot, while "*." matches only names without an extension.
  // The subfolder is left out of both, and a missing folder gives an empty list instead of an
  // Error.
  EXPECT_THAT(relative(find_files(files, folder / "*.*")), ElementsAre("A.dbf", "b.DBF", "c"));
  EXPECT_THAT(relative(find_files(files, folder / "*.")), ElementsAre("c"));
  EXPECT_THAT(find_files(files, folder / "missing/*"), ElementsAre());

  // The tree contains the link to its own parent, so deleting through the link would take the
  // files outside "sub" with it.
  delete_folder_tree(files, folder / "sub");
  EXPECT_THAT(folder.names(), ElementsAre("A.dbf", "b.DBF", "c", "pipe.dbf"));
}

TEST_F(FileSystemTest, StandardFoldersFollowTheEnvironment) {
  files.create_folders(folder / "桌面"_gbk);
  files.create_folders(folder / "Desktop");
  // In turn: a listed desktop that exists is taken; with none listed, Desktop in the home folder
  // is; one listed as the home folder itself, or as a folder that is gone, gives the home folder
  // and counts as no desktop. The documents folder falls back to the home folder in all four
  // cases.
  const struct {
    const char* listed;
    Path desktop;
    bool has_desktop;
  } cases[] = {{"XDG_DESKTOP_DIR=\"$HOME/桌面\"\nXDG_DOCUMENTS_DIR=\"$HOME/gone\"\n", folder / "桌面"_gbk, true},
               {"XDG_DOCUMENTS_DIR=\"$HOME/gone\"\n", folder / "Desktop", true},
               {"XDG_DESKTOP_DIR=\"$HOME\"\n", folder.path(), false},
               {"XDG_DESKTOP_DIR=\"$HOME/gone\"\n", folder.path(), false}};
  for (const auto& [listed, desktop, has_desktop] : cases) {
    folder.write(".config/user-dirs.dirs", listed);
    const auto found_as_expected = [&] {
      ::clearenv();
      ::setenv("HOME", folder.path().native().c_str(), 1);
      const StandardFolders found = find_standard_folders();
      return found.desktop == desktop && found.has_desktop == has_desktop && found.documents == folder.path();
    };
    // The lambda runs in a child process, so clearing the environment does not touch the tests
    // that follow. The child hands back the answer as its exit status, where 1 means that all was
    // as expected.
    EXPECT_EXIT(::_exit(found_as_expected()), testing::ExitedWithCode(true), "") << listed;
  }
  // The search itself creates this folder, and the child's work on the disk outlasts the child.
  EXPECT_TRUE(folder.exists(".local/share/quarn"));
}

// A shared hold admits sharers from both sides and a window from elsewhere only. An exclusive hold
// admits nobody. A window admits sharers from elsewhere, but not from the lock table that holds
// it.
TEST_F(FileSystemTest, LocksAdmitSharersAndAWindowAdmitsTheReadersOfOtherProcesses) {
  const Path file = folder.write("a.dbf", "");
  std::filesystem::create_symlink(file.native(), (folder / "link").native());
  const auto other_process = make_disk_file_system(folder.path());
  for (LockTable* asker : {&files.locks(), &other_process->locks()}) {
    const bool elsewhere = asker == &other_process->locks();
    for (const Access access : {Access::Shared, Access::Exclusive, Access::Window}) {
      SCOPED_TRACE(testing::Message() << "held " << static_cast<int>(access) << (elsewhere ? " elsewhere" : ""));
      const FileLock lock = files.locks().acquire(file, access);
      // Asking by another case and through a link shows that a lock belongs to the file and not to
      // the spelling it was acquired with.
      EXPECT_EQ(files.locks().held(folder / "A.DBF"), access);
      EXPECT_EQ(asker->available(folder / "LINK", Access::Shared),
                access == Access::Shared || (elsewhere && access == Access::Window));
      EXPECT_THROW((void)asker->acquire(file, Access::Exclusive), Error);
      // Reading does not stand in the way of another process's window.
      EXPECT_EQ(asker->available(file, Access::Window), elsewhere && access == Access::Shared);
    }
    // The lock of each pass ends with its scope, so nothing may be left of the three holds.
    EXPECT_TRUE(asker->available(file, Access::Exclusive));
  }
}

TEST_F(FileSystemTest, AHoldOfAnotherProcessKeepsThisOneOutUntilItIsReleased) {
  const Path file = folder.write("a.dbf", "");
  HeldElsewhere other(file, Access::Exclusive);
  EXPECT_FALSE(files.locks().available(file, Access::Shared));
  EXPECT_THROW(HeldElsewhere(file, Access::Shared), std::runtime_error);
  other.release();
  EXPECT_TRUE(files.locks().available(file, Access::Exclusive));
}

TEST_F(FileSystemTest, AWindowOfAnotherProcessLetsThisOneReadButNotWrite) {
  const Path file = folder.write("a.dbf", "");
  HeldElsewhere window(file, Access::Window);
  FileLock reading = files.locks().acquire(file, Access::Shared);
  EXPECT_NO_THROW(HeldElsewhere(file, Access::Shared));
  EXPECT_THROW(HeldElsewhere(file, Access::Window), std::runtime_error);
  // Our own shared lock would by itself rule out a window here, so it has to go before the
  // refusals below can be put down to the other process.
  reading.release();
  EXPECT_FALSE(files.locks().available(file, Access::Exclusive));
  EXPECT_FALSE(files.locks().available(file, Access::Window));
  window.release();
  EXPECT_TRUE(files.locks().available(file, Access::Window));
}

// A folder cannot be opened for writing, yet its exclusive holders, such as two programs adding elements to the
// tables in it, must still keep each other out.
TEST_F(FileSystemTest, AFolderHeldByAnotherProcessKeepsThisOneOut) {
  HeldElsewhere other(folder.path(), Access::Exclusive);
  EXPECT_FALSE(files.locks().available(folder.path(), Access::Exclusive));
  EXPECT_FALSE(files.locks().available(folder.path(), Access::Shared));
  other.release();
  const FileLock held = files.locks().acquire(folder.path(), Access::Exclusive);
  EXPECT_THROW(HeldElsewhere(folder.path(), Access::Exclusive), std::runtime_error);
  EXPECT_THROW(HeldElsewhere(folder.path(), Access::Shared), std::runtime_error);
}

// The tightened lock lives only as long as the inner block. The second refusal, after the write,
// shows that the hold covers the new content's file as well. Once the block ends the window is a
// plain window again: a reader gets in, and while it reads tightening fails.
TEST_F(FileSystemTest, AWindowKeepsOutEvenReadersWhileItReplacesItsFile) {
  const Path file = folder.write("a.dbf", "old");
  const FileLock window = files.locks().acquire(file, Access::Window);
  {
    const FileLock replacing = files.locks().tighten(window, file);
    EXPECT_THROW(HeldElsewhere(file, Access::Shared), std::runtime_error);
    write_file(files, file, "new");
    EXPECT_THROW(HeldElsewhere(file, Access::Shared), std::runtime_error);
  }
  HeldElsewhere reader(file, Access::Shared);
  EXPECT_THROW((void)files.locks().tighten(window, file), Error);
  reader.release();
  // The failed tightening has not cost the window that it started from.
  EXPECT_THROW(HeldElsewhere(file, Access::Window), std::runtime_error);
}

TEST_F(FileSystemTest, ALockOutlastsCreatingAndReplacingItsFile) {
  const auto other_process = make_disk_file_system(folder.path());
  for (const Access access : {Access::Exclusive, Access::Window}) {
    // The file does not exist at this point in either pass, since the first pass removes it at its
    // end. The lock has to cover the name before there is a file, then the created file, then its
    // replacement; only a window lets the other side share meanwhile.
    const FileLock lock = files.locks().acquire(folder / "a", access);
    for (const char* content : {"created", "replaced"}) {
      write_file(files, folder / "a", content);
      EXPECT_FALSE(other_process->locks().available(folder / "a", Access::Window)) << content;
      EXPECT_EQ(other_process->locks().available(folder / "a", Access::Shared), access == Access::Window) << content;
    }
    files.remove(folder / "a");
  }
}

}  // namespace
}  // namespace quarn
