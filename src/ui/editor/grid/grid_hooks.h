// What the user does in an editor's grid, for those who add to its behaviour. Exceptions may be thrown.
#pragma once

#include <string_view>

#include "ui/editor/grid/grid_hit.h"

class QKeyEvent;

namespace quarn {

// What becomes of the text typed into the current cell when a move, a commit or the focus leaving the window takes it.
enum class TypedTextUse {
  Enter,  // into the cell, as typed
  Taken,  // a hook has written what the text stands for, and the move or commit goes on
  Held,   // the move or commit does not go on: a hook asks the user, or has put the cell's value back
};

class GridHooks {
 public:
  virtual ~GridHooks() = default;

  // The left button has gone down, also in the cell editor; a double click is two presses. By now the pane is active,
  // and a pressed cell, or the row of a pressed selector, is current; a press whose move was refused is not told.
  virtual void left_pressed(const GridPress& /*press*/) {}
  // The same for the right button and the menu key. Typed text is still in the cell editor, with its selection.
  virtual void menu_requested(const GridPress& /*press*/) {}
  // A key that is no hot key, before the grid or the cell editor sees it; true keeps it from them.
  virtual bool key_pressed(const QKeyEvent& /*key*/) { return false; }
  // The user has changed the text in the cell editor.
  virtual void cell_text_edited() {}
  // The text typed into the current cell, which differs from its value, is about to be taken. The first hook that does
  // not answer Enter decides.
  virtual TypedTextUse typed_text_leaving(std::string_view /*text*/) { return TypedTextUse::Enter; }
};

}  // namespace quarn
