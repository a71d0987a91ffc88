// A file held by another process, as a second user of the same data folder holds it: the hold is taken by a child
// program through this program's own lock code and lasts until the object is destroyed.
#pragma once

#include <memory>

#include "platform/files/lock_table.h"
#include "platform/files/path.h"

namespace quarn {

class ChildProcess;

class HeldElsewhere {
 public:
  // Returns once the other process holds path with access (a table editor window holds with Access::Window). Throws
  // std::runtime_error when the other process is refused the hold.
  HeldElsewhere(const Path& path, Access access);
  HeldElsewhere(const HeldElsewhere&) = delete;
  HeldElsewhere& operator=(const HeldElsewhere&) = delete;
  ~HeldElsewhere();

  // Lets go of the file and waits until the other process has ended.
  void release();

 private:
  std::unique_ptr<ChildProcess> child_;
};

}  // namespace quarn
