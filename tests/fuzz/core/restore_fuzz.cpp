// The input is a backup archive, restored as a whole, by the numbers of its members, and into one file.
#include <filesystem>

#include "core/pack/archive_restore.h"
#include "fuzz/fuzz_context.h"
#include "fuzz/fuzz_target.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

void restore(FuzzCore& core, const Path& archive, RestoreOptions options) {
  try {
    const RestoreResult result = unpackfztjjlj(core.context, archive, options);
    fuzz_check(result.outcome != ArchiveOutcome::Cancelled, "a restore without questions is never cancelled");
  } catch (const Error&) {
    // An archive that cannot be read at all.
  }
}

}  // namespace

void fuzz_one_input(std::string_view bytes) {
  FuzzCore& core = fuzz_core();
  const Path archive = core.folder.write("archive.fztjjlj", bytes);
  const Path restored = core.folder.root() / "restored";
  std::filesystem::remove_all(restored.native());
  core.folder.files().create_folders(restored);

  list_archive(core.context, archive);
  restore(core, archive, {.target = {.folder = restored}});
  restore(core, archive, {.target = {.folder = restored}, .selection = std::vector<std::size_t>{0, 2, 1, 99}});
  restore(core, archive, {.target = {.file = restored / "one"}, .announced = false});
  for (const auto& entry : std::filesystem::recursive_directory_iterator(restored.native())) {
    fuzz_check(!entry.is_symlink(), "a restore makes no links");
  }
}

}  // namespace quarn
