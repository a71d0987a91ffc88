// Listing what a path or a pattern names, for the file search and for backups.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "platform/files/file_system.h"

namespace quarn {

// What is listed of a folder, that is of a pattern that ends in a separator.
enum class ListingDepth {
  Everything,   // its files and folders at every depth
  OneLevel,     // its own entries
  FoldersOnly,  // its folders at every depth
  Itself,       // the folder alone
};

struct ListedEntry {
  std::string path;  // in full; a folder that is walked, or listed as itself, ends in "/"
  FileInfo info;
  bool unwalked_link = false;  // a linked folder that the walk came to and did not enter; it ends in "/"

  // In bytes; -1 for a folder.
  std::int64_t length() const { return info.is_folder() ? -1 : static_cast<std::int64_t>(info.size); }
};

// A pattern that does not end in a separator lists the files and folders that match it, without walking them; any of
// its components may hold wildcards. A folder's entries come sorted by name; then its subfolders are walked, the last
// one first. A linked folder is never walked: it is listed as itself and marked as not entered, also where a wildcard
// leads to it; only a folder named in full without wildcards is taken as it is, link or not. A name that GBK cannot
// spell, and a folder that cannot be read, are reported in the screen log and passed over. The listing ends early when
// cancelled, which is asked before each entry, returns true. The paths that were passed over are added to passed_over,
// if it is given; devices, pipes and broken links are then among them, with a line in the log.
std::vector<ListedEntry> readdirfile(Context& context, std::string_view pattern, ListingDepth depth,
                                     const std::function<bool()>& cancelled = {},
                                     std::vector<std::string>* passed_over = nullptr);

}  // namespace quarn
