// Keeps a restore from giving a table the memo or accessory file of another version of it.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/context.h"
#include "platform/files/lock_table.h"

namespace quarn {

class CompanionGuard {
 public:
  explicit CompanionGuard(Context& context) : context_(context) {}

  // Holds the tables whose memo or accessory file this is, but for those among held. Throws Error when one is in use.
  [[nodiscard]] std::vector<FileLock> hold_tables_of(const Path& file, std::span<const Path> held = {});

 private:
  // The files beside file whose names agree with its own up to the first ".".
  const std::vector<Path>& namesakes_of(const Path& file);
  bool is_companion(const Path& file, const Path& table) const;

  Context& context_;
  // Members come folder by folder, so one listing at a time is enough.
  std::optional<Path> listed_folder_;
  std::map<std::string, std::vector<Path>> namesakes_;
};

}  // namespace quarn
