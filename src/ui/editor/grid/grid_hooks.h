// What the user does in an editor's grid, for those who add to its behaviour. Exceptions may be thrown.
#pragma once

#include "ui/editor/grid/grid_hit.h"

class QKeyEvent;

namespace quarn {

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
};

}  // namespace quarn
