/*
 * Checks how a job keeps files: KeptFiles takes hold of a file for as long as it lives, and
 * KeptLocks lends that hold to steps taken through the same file system while others are refused.
 * HeldElsewhere plays the others.
 */
#include "platform/files/kept_locks.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/files/file_operations.h"
#include "platform/text/error.h"
#include "support/files/held_elsewhere.h"
#include "support/files/temp_folder.h"

namespace quarn {
namespace {

class KeptLocksTest : public testing::Test {
 protected:
  TempFolder folder;
  FileSystem& files = folder.files();
  KeptLocks& locks = files.kept_locks();
};

TEST_F(KeptLocksTest, AKeptFileIsLentHereWithAnyAccessAndRefusedElsewhere) {
  const Path file = folder.write("a.dbf", "");
  {
    KeptFiles kept(locks);
    ASSERT_TRUE(kept.keep(file));
    // The lock table alone would refuse the job's own steps.
    EXPECT_FALSE(files.locks().available(file, Access::Shared));
    for (const Access access : {Access::Shared, Access::Exclusive, Access::Window}) {
      EXPECT_TRUE(locks.try_acquire(file, access)) << static_cast<int>(access);
      // The file is lent under another spelling too, so a kept file is recognized by what it is
      // and not by its name's case.
      EXPECT_NO_THROW((void)locks.acquire(folder / "A.DBF", access));
    }
    EXPECT_THROW(HeldElsewhere(file, Access::Shared), std::runtime_error);
    // A job within the job keeps it too, and lets go of nothing that it did not take.
    {
      KeptFiles inner(locks);
      EXPECT_TRUE(inner.keep(file));
    }
    EXPECT_THROW(HeldElsewhere(file, Access::Shared), std::runtime_error);
  }
  // The outer KeptFiles has ended here, and with it the hold.
  EXPECT_FALSE(files.locks().held(file));
  EXPECT_NO_THROW(HeldElsewhere(file, Access::Exclusive));
}

TEST_F(KeptLocksTest, AFileHeldElsewhereIsNotKept) {
  const Path file = folder.write("a.dbf", "");
  HeldElsewhere other(file, Access::Window);
  KeptFiles kept(locks);
  // A file in use elsewhere makes keep return false, so a job has to look at the result; acquire
  // throws instead.
  EXPECT_FALSE(kept.keep(file));
  EXPECT_THROW((void)locks.acquire(file, Access::Exclusive), Error);
}

TEST_F(KeptLocksTest, AFileKeptBeforeItExistsIsHeldOnceItIsWritten) {
  KeptFiles kept(locks);
  ASSERT_TRUE(kept.keep(folder / "new.dbf"));
  {
    // The lent lock ends with its block. Neither that nor the appearance of the file may end the
    // hold of the job.
    const FileLock writing = locks.acquire(folder / "new.dbf", Access::Exclusive);
    write_file(files, folder / "new.dbf", "made");
  }
  EXPECT_THROW(HeldElsewhere(folder / "new.dbf", Access::Shared), std::runtime_error);
}

}  // namespace
}  // namespace quarn
