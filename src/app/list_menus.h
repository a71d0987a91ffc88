// The menus whose bars change while the program runs. Each is built anew when it opens.
#pragma once

#include "core/settings/recent.h"
#include "ui/core/shell.h"
#include "ui/widgets/menus.h"

namespace quarn {

MenuEntries history_bars(Shell& shell, HistoryKind kind);
// One bar for each open document, the one that was current last marked.
MenuEntries window_bars(WindowList& windows);
// The desktop, the documents folder and the user's favourites.
MenuEntries createpopupdirfreq(Shell& shell);

}  // namespace quarn
