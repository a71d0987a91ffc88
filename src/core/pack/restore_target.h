// Where the members of a backup archive are restored to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
// For files of one folder that belong together, such as x.dbf, x.fpt and x.dbf.quarnacc: the same names with the stem
// that they share counted on as nextfilename does (x_1.dbf, x_1.fpt, x_1.dbf.quarnacc), for the first count at which
// all of them are free.
std::vector<Path> next_free_names(FileSystem& files, const std::vector<Path>& paths);

}  // namespace quarn
