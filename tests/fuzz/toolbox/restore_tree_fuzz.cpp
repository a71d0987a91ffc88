// The input is a backup archive, listed in a catalog with an older copy of itself, and shown as the restore tree.
#include "fuzz/fuzz_context.h"
#include "fuzz/fuzz_target.h"
#include "toolbox/backup/archive_catalog.h"
#include "toolbox/backup/restore_tree.h"

void quarn::fuzz_one_input(std::string_view bytes) {
  FuzzCore& core = fuzz_core();
  const Path archive = core.folder.write("archive.fztjjlj", bytes);
  const ArchiveCatalog catalog = read_archive_catalog(core.context, {archive, archive});
  std::vector<std::size_t> all(catalog.entries.size());
  // Selects each entry once, by its index in the catalog; the same range bounds the ticked entries
  // below.
  for (std::size_t entry = 0; entry < all.size(); ++entry) all[entry] = entry;
  fuzz_check(catalog.table_of(all).row_count() == all.size(), "the table has a record for every entry");

  for (const bool without : {false, true}) {
    RestoreTree tree(catalog, {.without_outdated = without, .without_empty_folders = without});
    tree.tick(RestoreTree::kRoot, true);
    for (const std::size_t entry : tree.ticked_entries()) fuzz_check(entry < all.size(), "a ticked entry exists");
    tree.common_parent_size();
    std::optional<RestoreTree::NodeId> found = RestoreTree::kRoot;
    // The assignment in the condition ends the walk at the first search that finds nothing, before
    // the empty result could be dereferenced. The 16 steps bound a search that keeps finding
    // nodes.
    for (int step = 0; step < 16 && (found = tree.find_after(*found, "a")); ++step) tree.description(*found);
  }
}
