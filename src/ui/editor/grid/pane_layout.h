// Where the headers and cells of a pane lie. Only what is in sight is worked out, so the number of rows costs nothing.
#pragma once

#include <QRect>
#include <memory>
#include <vector>

#include "editor/document.h"
#include "ui/editor/grid/grid_hit.h"
#include "ui/editor/grid/grid_style.h"

namespace quarn {

enum class PaneView { List, RecordSheet };

// How many rows (in a record sheet, fields) and unhidden columns have been scrolled out of sight.
struct ScrollPosition {
  int down = 0;
  int across = 0;
};

struct PlacedPart {
  GridHit place;
  QRect area;
};

// Describes the document as it is at the moment, and is not to be kept.
class PaneLayout {
 public:
  virtual ~PaneLayout() = default;

  virtual std::vector<PlacedPart> parts(ScrollPosition scroll) const = 0;
  virtual ScrollPosition furthest() const = 0;
  // The position nearest to scroll at which the current cell is in sight.
  virtual ScrollPosition showing_current(ScrollPosition scroll) const = 0;
  // How many records a page key passes.
  virtual int page_rows() const = 0;
};

std::unique_ptr<PaneLayout> make_pane_layout(PaneView view, const Document& document, const GridStyle& style,
                                             QSize size);

// The display positions of the columns that are not hidden.
std::vector<std::size_t> unhidden_columns(const Document& document);

}  // namespace quarn
