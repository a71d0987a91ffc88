// The locks against other processes that this process holds: byte-range locks of open file descriptions, which other
// processes see and this one's other descriptions of the file too. Such a lock clings to the file, not to its name, so
// it has to be taken anew whenever another file is renamed into that place.
//
// Two bytes say how a file is held. Every holder reads byte 0, which keeps out a writer of it; an exclusive holder
// writes it, which keeps out everybody. A window writes byte 1, which keeps out other windows and exclusive holders
// but lets readers in. The bytes need not exist in the file. A folder, which cannot be opened for writing, is locked
// whole instead: exclusively, or shared by all its other holders.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/files/lock_table.h"

namespace quarn {

// Paths are real paths.
class SystemLocks {
 public:
  // Null when another holder is in the way. A missing file is granted, and locked once it is renamed into place.
  std::unique_ptr<SystemLock> try_lock(const Path& path, Access access);
  // Calls rename, which puts from in the place of to, and leaves no moment in which to is unlocked.
  void carry_over(const Path& from, const Path& to, const std::function<void()>& rename);

 private:
  struct Held;
  class Handle;
  class Tightened;

  std::vector<std::weak_ptr<Held>> held_;
};

}  // namespace quarn
