// The context menu of an editor's grid, and its larger sub-menus. It is built anew for every press.
#pragma once

#include "ui/editor/menu/menu_target.h"

namespace quarn {

// Shows the menu, and returns when the chosen bar has run. There is none while the current cell's input is refused.
void rightgridkey(EditorWindow& window, const GridPress& press);

// 行(块)操作 and 列(块)操作.
MenuEntries row_menu(const MenuTarget& target);
MenuEntries column_menu(const MenuTarget& target);

}  // namespace quarn
