// The pop-up menu from which table files get into the expression builder's box.
#pragma once

#include "ui/widgets/menus.h"

namespace quarn {

class BuilderSession;
class ExpressionBox;
struct Shell;

// A file dialog, the open tables, and folders to pick from. The visible rows of each open table are stored in a
// temporary table at once.
MenuEntries data_file_menu(Shell& shell, BuilderSession& session, ExpressionBox& box);

}  // namespace quarn
