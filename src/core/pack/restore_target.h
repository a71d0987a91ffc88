// Where the members of a backup archive are restored to.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/path.h"

namespace quarn {

class FileSystem;

// With neither a folder nor a file, each member goes back to its stored path.
struct RestoreTarget {
  // Members go below this folder, without the first dropped bytes of their stored paths.
  Path folder;
  std::size_t dropped = 0;
  // Every member goes to exactly this file.
  Path file;

  Path path_for(std::string_view stored_name) const;
  // False when a path leads out of the folder, as it may through a link.
  bool admits(FileSystem& files, const Path& path) const;
};

// The first name stem_N.ext that is free, counting on from the N that the stem may already end in.
Path nextfilename(FileSystem& files, const Path& path);

}  // namespace quarn
