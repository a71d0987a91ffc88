// Restoring a backup archive, in constant memory however large its members are.
#pragma once

#include <optional>
#include <vector>

#include "core/context.h"
#include "core/pack/archive_list.h"
#include "core/pack/archive_progress.h"
#include "core/pack/restore_target.h"

namespace quarn {

class OverwriteQuestions;
class TableSets;

struct RestoreOptions {
  RestoreTarget target;
  // The numbers, from 1, of the members to restore; without it, all. A number that no member has is passed over.
  std::optional<std::vector<std::size_t>> selection;
  // Without it, existing files are overwritten unasked.
  OverwriteQuestions* questions = nullptr;
  // The files that go together, across all the archives of one restore. Without it, those of this archive.
  TableSets* sets = nullptr;
  ArchiveProgress progress;
  // Whether the log is told how many members were restored. It never is when the target is one file.
  bool announced = true;
};

struct RestoreResult {
  // Failed: the archive could not be read. Cancelled: by the progress function, or at an overwrite question.
  ArchiveOutcome outcome = ArchiveOutcome::Finished;
  std::size_t restored = 0;
  // Members that are damaged or could not be written, each with a line in the log. Their targets are as they were.
  std::size_t failed = 0;
};

// Restores files and folders with their times, in exactly their stored spelling. A table, its memo and its accessory
// file are replaced together or not at all.
RestoreResult unpackfztjjlj(Context& context, const Path& archive, const RestoreOptions& options);

// Reads the list alone. Nothing when the archive is missing, unreadable or damaged.
std::optional<ArchiveList> list_archive(Context& context, const Path& archive);

}  // namespace quarn
