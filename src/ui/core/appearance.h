// Changing the font size and the background colour of a window.
#pragma once

#include <functional>

#include "ui/core/shell.h"

namespace quarn {

// The window whose font size is to change.
struct FontSizeTarget {
  int start_size = 0;
  // Previews a size. With fit_cells a table editor fits its rows and columns to it; without, it shows those it had.
  std::function<void(int size, bool fit_cells)> show;
  // Called at OK, when the size differs from start_size.
  std::function<void(int size)> keep;
  bool offers_fitting = true;
};

// Cancel shows the start size again, without fitting.
void fontsizemodify(const FontSizeTarget& target);
// The target while no document is current: the active input dialog or task reminder, else the screen log.
FontSizeTarget default_font_size_target(Shell& shell);

// Lets the user pick another colour for a background setting; false, leaving it as it is, when cancelled. The caller
// shows it in its window.
bool configbackcolor(int& setting);

}  // namespace quarn
