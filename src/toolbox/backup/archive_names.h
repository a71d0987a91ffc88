// How the archives of a backup project are named: one base name, to which each run adds its start time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/path.h"

namespace quarn {

// BackupProject::archives, taken apart.
struct ArchiveNames {
  bool keep_start_time = false;  // a run does not move the project's start time
  Path base;
  std::optional<Path> last;  // the archive whose list the next run compares with

  static ArchiveNames parse(std::string_view stored);
  std::string stored() const;

  // Takes a file as the last archive, and its name without the start time as the base name.
  void continue_from(const Path& archive);
  // data(after20251003083000-).hmxbkf for the base name data and the start time 2025.10.03 08:30:00.
  Path archive_for(std::string_view start_time) const;
};

}  // namespace quarn
