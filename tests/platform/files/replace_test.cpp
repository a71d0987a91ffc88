/*
 * Checks that replacing one file, or a set of files that belong together, leaves either the old or
 * the new state whatever call fails on the way. Most tests run the replacement through a file
 * system that fails at a chosen call, then look at the folder through the real one. For sets,
 * recover_file_set brings a half-done replacement to one of the two states.
 */
#include "platform/files/replace.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/files/file_operations.h"
#include "platform/text/error.h"
#include "support/files/faulty_file_system.h"
#include "support/files/temp_folder.h"

namespace quarn {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class ReplaceTest : public testing::Test {
 protected:
  // Both are spelled as visible() gives them, with a space after each file. The new set drops
  // t.dbt and gains t.fpt, so a mixture of the two shows.
  static constexpr const char* kOldSet = "t.dbf=old t.dbt=old ";
  static constexpr const char* kNewSet = "t.dbf=new t.fpt=new ";

  void write_old_set() {
    // Also clears away the hidden files that an interrupted round left, so that rounds do not
    // influence each other.
    for (const std::string& name : folder.names()) files.remove(folder / name);
    folder.write("t.dbf", "old");
    folder.write("t.dbt", "old");
  }

  void replace_set(FileSystem& through) {
    FileSetReplacement set(through, folder / "t.dbf");
    set.stage(folder / "t.dbf").write("new");
    set.stage(folder / "t.fpt").write("new");
    set.remove(folder / "t.dbt");
    set.commit();
  }

  // Every file that is not hidden, with its content.
  std::string visible() const {
    std::string state;
    for (const std::string& name : folder.names()) {
      if (!name.starts_with('.')) state += name + "=" + folder.read(name) + " ";
    }
    return state;
  }

  TempFolder folder;
  FileSystem& files = folder.files();
};

// 255 bytes is the longest name that common Linux file systems take, so a temporary name made by
// adding to this one would fail. Writing through the link must change the file behind it and leave
// the link a link.
TEST_F(ReplaceTest, KeepsPermissionsAndFollowsLinks) {
  const std::string long_name(255, 'n');
  files.set_permissions(folder.write(long_name, "old"), 0640);
  std::filesystem::create_symlink(long_name, (folder / "link").native());
  write_file(files, folder / "LINK", "new");
  EXPECT_EQ(folder.read(long_name), "new");
  EXPECT_EQ(files.info(folder / long_name)->permissions, 0640u);
  EXPECT_THAT(folder.names(), ElementsAre("link", long_name));
}

TEST_F(ReplaceTest, AFileIsWholeAfterAnyFaultAndTheNextSaveTidiesUp) {
  for_each_fault(
      files, [&] { folder.write("a", "old"); }, [&](FileSystem& faulty) { write_file(faulty, folder / "a", "new"); },
      [&](bool returned) {
        // Once the call has returned, both alternatives read "new" and the old content is no
        // longer accepted; after an interruption either will do.
        EXPECT_THAT(folder.read("a"), AnyOf("new", returned ? "new" : "old"));
        write_file(files, folder / "a", "next");
        EXPECT_THAT(folder.names(), ElementsAre("a"));
      });
}

TEST_F(ReplaceTest, ASecondWriterOfOneFileIsRefused) {
  replace_file(files, folder / "a", [&](Writer& first) {
    EXPECT_THROW(write_file(*make_disk_file_system(folder.path()), folder / "a", "second"), Error);
    first.write("first");
  });
  EXPECT_EQ(folder.read("a"), "first");
}

TEST_F(ReplaceTest, ASetIsAllOldOrAllNewAfterAnyFault) {
  for_each_fault(
      files, [&] { write_old_set(); }, [&](FileSystem& faulty) { replace_set(faulty); },
      [&](bool returned) {
        recover_file_set(files, folder / "T.DBF");
        EXPECT_THAT(visible(), AnyOf(kNewSet, returned ? kNewSet : kOldSet));
      });
}

TEST_F(ReplaceTest, OneFailedCallIsReportedOnlyWhenTheOldSetRemains) {
  FaultyFileSystem faulty(files);
  // Moves the fault one call further each time and ends after the first round that finishes
  // without meeting it. The test for 1 is needed because no fault has happened yet.
  for (int call = 1; call == 1 || faulty.fault_happened(); ++call) {
    write_old_set();
    faulty.fault_at(call, Fault::Fail);
    try {
      replace_set(faulty);
      EXPECT_EQ(visible(), kNewSet) << call;
    } catch (const Error&) {
      EXPECT_EQ(visible(), kOldSet) << call;
    }
    // Counts hidden files too, so neither a journal nor a staged file may remain, even after a
    // failure.
    EXPECT_EQ(folder.names().size(), 2u) << call;
  }
}

TEST_F(ReplaceTest, RecoveryMayItselfBeInterrupted) {
  const auto leave_half_replaced = [&] {
    write_old_set();
    FaultyFileSystem faulty(files);
    // Failing every rename of this one file stops the commit halfway: t.dbf is new already, while
    // t.dbt has not been removed.
    faulty.fail_always("rename", "t.fpt");
    EXPECT_THROW(replace_set(faulty), Error);
    EXPECT_EQ(visible(), "t.dbf=new t.dbt=old ");
  };
  for_each_fault(
      files, leave_half_replaced, [&](FileSystem& faulty) { recover_file_set(faulty, folder / "t.dbf"); },
      [&](bool) {
        // Finishes what the interrupted recovery left. As t.dbf was already replaced, the only way
        // out is forward to the new set.
        recover_file_set(files, folder / "t.dbf");
        EXPECT_EQ(visible(), kNewSet);
        EXPECT_EQ(folder.names().size(), 2u);
      });
}

TEST_F(ReplaceTest, AForeignJournalTouchesNothing) {
  const Path victim = folder.write("victim", "mine");
  // The journal lies in a subfolder but names a file outside it, once by its full path and once by
  // way of the parent folder.
  folder.write("in/.~t.dbf.journal", victim.native() + '\0' + "../victim" + '\0');
  recover_file_set(files, folder / "in/t.dbf");
  EXPECT_EQ(visible(), "victim=mine ");
}

}  // namespace
}  // namespace quarn
