// Listing the files and folders that the content of a backup project names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"

namespace quarn {

struct BackupEntry {
  std::string path;          // a folder's ends in "/"
  std::int64_t length = 0;   // -1 for a folder
  std::int64_t changed = 0;  // the later of its creation and its last write, in nanoseconds since 1970
  bool stored = true;        // else the archive only lists it

  bool is_folder() const { return length < 0; }
};

struct BackupListing {
  std::vector<BackupEntry> entries;
  // What the user asked for but the archive cannot hold. Each has a line with the reason in the log.
  std::vector<std::string> left_out;

  void leave_out(Context& context, const std::string& path, std::string_view reason);
};

// Each line of content is a folder, a file or a pattern, with its own exclusions after a "|". What a line that begins
// with "|" excludes from the lines above it stays listed, as not stored. Nothing when the user presses Escape.
std::optional<BackupListing> list_backup_content(Context& context, std::string_view content);

}  // namespace quarn
