// The flock locks that this process holds. Such a lock clings to the file, not to its name, so it has to be taken anew
// whenever another file is renamed into that place.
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
  std::unique_ptr<SystemLock> try_lock(const Path& path, bool exclusive);
  // Calls rename, which puts from in the place of to, and leaves no moment in which to is unlocked.
  void carry_over(const Path& from, const Path& to, const std::function<void()>& rename);

 private:
  struct Held;
  class Handle;

  std::vector<std::weak_ptr<Held>> held_;
};

}  // namespace quarn
