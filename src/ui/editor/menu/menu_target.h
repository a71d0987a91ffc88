// What the grid's context menu was opened on, and how its bars reach that editor.
#pragma once

#include <string>

#include "ui/editor/editor_window.h"
#include "ui/editor/grid_commands.h"

namespace quarn {

struct MenuTarget {
  Document& document() const { return window.document(); }
  bool marked(MarkMode mode) const { return document().marks.markroworcolumn == mode; }
  bool has_option(EditOption option) const { return document().has_option(option); }
  bool has_row() const { return document().current().record != kNoRow; }

  // The action of a bar that calls operation with the document, or with the window, and then the arguments.
  template <typename Operation, typename... Arguments>
  Action on_document(Operation operation, Arguments... arguments) const {
    return [=, &window = window] { window.operate([&] { operation(window.document(), arguments...); }); };
  }
  template <typename Operation, typename... Arguments>
  Action on_window(Operation operation, Arguments... arguments) const {
    return [=, &window = window] { window.operate([&] { operation(window, arguments...); }); };
  }
  // The bar of a command, enabled as its binding says.
  MenuEntry command_bar(std::string caption, GridCommand command) const;

  EditorWindow& window;
  PressedColumn column;
  TextInput* cell = nullptr;  // the box of the current cell, when the press was on that cell
};

// The caption, followed by "(*)" when what it leads to has been set.
std::string starred_if(bool is_set, std::string caption);
// A line that introduces the bars below it; choosing it does nothing.
MenuEntry heading_bar(std::string caption);
// A disabled line that explains the bar above it.
MenuEntry hint_bar(std::string caption);
// Appends bars to menu.
void add_bars(MenuEntries& menu, const MenuEntries& bars);

}  // namespace quarn
