// The place in an editor's grid that a point or a mouse press falls on.
#pragma once

#include <QPoint>
#include <cstddef>
#include <optional>

#include "editor/marks.h"

namespace quarn {

// In the record sheet, a field's name is its Header.
enum class GridPart { Outside, Header, Cell, Corner, RowSelector, Blank };

struct GridHit {
  GridPart part = GridPart::Outside;
  Row row = kNoRow;                   // among the rows shown; of a Cell or RowSelector
  std::optional<std::size_t> column;  // the display position; also of a Blank below a column

  friend bool operator==(const GridHit&, const GridHit&) = default;
};

struct GridPress {
  GridHit hit;
  Qt::KeyboardModifiers modifiers;
  QPoint position;  // on the screen
  Cell before;      // the cell that was current when the button went down
};

}  // namespace quarn
