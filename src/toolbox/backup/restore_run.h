// What is done with the ticked entries of a restore tree. Both routines tell the user how they ended.
#pragma once

#include <functional>

#include "core/pack/archive_progress.h"
#include "toolbox/backup/restore_tree.h"

namespace quarn {

// Restores them below folder or, when that is empty, to where they were backed up from. It asks before overwriting,
// and lets Escape interrupt.
void restore_ticked(Context& context, const RestoreTree& tree, const Path& folder,
                    const std::function<void(const ArchiveStep&)>& show_step = {});

// Writes their names to a table file, asking before overwriting one.
void export_ticked(Context& context, const RestoreTree& tree, const Path& name);

}  // namespace quarn
