// One run of a backup, full or incremental.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/pack/archive_progress.h"
#include "platform/value/date.h"

namespace quarn {

struct BackupRequest {
  std::string content;
  // Older entries are stored only when the last archive's list lacks them. Empty for a full backup.
  DateTime start_time;
  Path archive;
  std::optional<Path> last_archive;
};

// Either may be empty.
struct BackupDisplay {
  std::function<void(const std::string& text)> show_phase;
  std::function<void(const ArchiveStep&)> show_step;
};

// Asks before overwriting an archive, lets Escape interrupt, and tells the user of whatever it leaves out. True when
// the archive has been written; otherwise the user has been told why not.
bool run_backup(Context& context, const BackupRequest& request, const BackupDisplay& display = {});

}  // namespace quarn
