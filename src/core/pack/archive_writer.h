// Writing a backup archive, in constant memory however large its members are.
#pragma once

#include <string>
#include <vector>

#include "core/context.h"
#include "core/pack/archive_list.h"
#include "core/pack/archive_progress.h"

namespace quarn {

struct PackOptions {
  // The index lets a restore go straight to the members that were selected.
  bool with_index = true;
  // With it, a finished archive is also announced in the log.
  ArchiveProgress progress;
  // An archive with a member that could not be read is then dropped: the target stays as it was, and the result names
  // the members, so that the caller may pack again without them.
  bool only_whole = false;
};

struct PackResult {
  ArchiveOutcome outcome = ArchiveOutcome::Finished;
  // Members that are listed but whose content could not be read. Restoring one leaves its target alone.
  std::vector<std::string> unreadable;
  // Why it failed, for the user.
  std::string failure;
};

// Packs the listed files and folders. Unless it finishes, a file at target stays as it was. Failures are logged.
PackResult packfztjjlj(Context& context, const Path& target, ArchiveList list, const PackOptions& options = {});

}  // namespace quarn
