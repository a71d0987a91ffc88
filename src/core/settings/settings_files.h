// Reading the settings files. savepointermem (settings.h) writes them.
#pragma once

#include <optional>

#include "core/settings/settings.h"

namespace quarn {

// At start-up: reads pointer.mem and then its data folder's config.mem over the defaults, and replaces folders that no
// longer exist. An unusable config.mem is repaired from its backup; a file that still cannot be read is reported.
void restore_settings(Context& context);

// What a folder's config.mem, or else its backup, holds; nothing when neither can be read. Changes no file.
std::optional<DataFolderSettings> read_data_folder_settings(FileSystem& files, const Path& folder);

}  // namespace quarn
