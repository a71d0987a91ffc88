// Keeps a restore from giving a table the memo or accessory file of another version of it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/context.h"
#include "platform/files/lock_table.h"

namespace quarn {

class CompanionGuard {
 public:
  explicit CompanionGuard(Context& context) : context_(context) {}

  // Holds the tables whose memo or accessory file this is. Throws Error when one is in use, or has been left as it was.
  [[nodiscard]] std::vector<FileLock> hold_tables_of(const Path& file);
  // Notes that a file could not be restored.
  void left_as_it_was(const Path& file);

 private:
  // The files beside file whose names agree with its own up to the first ".".
  const std::vector<Path>& namesakes_of(const Path& file);
  bool is_companion(const Path& file, const Path& table) const;

  Context& context_;
  std::set<Path> unrestored_;
  // Members come folder by folder, so one listing at a time is enough.
  std::optional<Path> listed_folder_;
  std::map<std::string, std::vector<Path>> namesakes_;
};

}  // namespace quarn
