/*
 * Turns grid commands into menu entries and supplies the small helpers from which the context
 * menu's groups are put together.
 */
#include "ui/editor/menu/menu_target.h"

#include "ui/editor/table_editors.h"

namespace quarn {

MenuEntry MenuTarget::command_bar(std::string caption, GridCommand command) const {
  const GridCommands& commands = window.editors().grid_commands;
  // The pressed column is copied into the action, while the commands are held by reference and so
  // must outlive the menu entry.
  const auto run = [&commands, command, column = column](EditorWindow& editor) {
    commands.run(command, editor, column);
  };
  return {std::move(caption), on_window(run), commands.enabled(command, window)};
}

std::string starred_if(bool is_set, std::string caption) { return is_set ? caption + "(*)" : caption; }

MenuEntry heading_bar(std::string caption) {
  return {std::move(caption), [] {}};
}

MenuEntry hint_bar(std::string caption) { return {.caption = std::move(caption), .enabled = false}; }

void add_bars(MenuEntries& menu, const MenuEntries& bars) { menu.insert(menu.end(), bars.begin(), bars.end()); }

}  // namespace quarn
