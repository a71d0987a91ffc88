// Menu bars that offer the user's usual folders.
#pragma once

#include <functional>

#include "core/context.h"
#include "ui/widgets/menus.h"

namespace quarn {

using FolderChoice = std::function<void(const Path& folder)>;

// The desktop, the documents folder and a separator.
MenuEntries createspecialdirfreq(const Context& context, const FolderChoice& choose);

// Those, followed by the favourites that are existing folders.
MenuEntries favourite_folder_bars(const Context& context, const FolderChoice& choose);

}  // namespace quarn
