// Finding on the disk what a path names, whatever the case of its letters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_system.h"

namespace quarn {

// The native names in a folder, in no order and without "." and "..". Nothing, with errno set, when it is unreadable.
std::optional<std::vector<std::string>> read_folder_names(const Path& folder);

// The path without "." and "..", each component spelled as on the disk as far as it exists. An exact spelling wins,
// then the first in byte order.
Path look_up(const Path& absolute, Spelling spelling);
// As look_up, following symbolic links, also one that points to a file yet to be made.
Path look_up_through_links(const Path& absolute, Spelling spelling);

}  // namespace quarn
