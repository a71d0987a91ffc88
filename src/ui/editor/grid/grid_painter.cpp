/*
 * Draws the parts of a pane, one paint() call for each, on a surface that the constructor has
 * already filled with the background. Headings and cells fill their own area first, then draw the
 * rules and put text or the arrow on top. Pen, brush and font stay set in the shared QPainter from
 * one part to the next, so each step sets those it relies on.
 */
#include "ui/editor/grid/grid_painter.h"

#include <QWidget>

#include "editops/clipboard/copying.h"
#include "editops/marks/marking.h"
#include "editor/input/cell_text.h"
#include "editor/input/protection.h"
#include "platform/text/chars.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {
namespace {

constexpr QColor kMarked(30, 200, 150);
constexpr QColor kCopiedText(255, 255, 0);
constexpr QColor kRule(133, 169, 138);
// No cell has room for more of a memo.
constexpr std::size_t kMostBytesShown = 1000;

// Null for a column that is bound to no field, so callers test the result before using it.
const Field* field_of(const Document& document, std::size_t column) {
  return document.column(column).bound() ? &document.table().field(document.column(column).field) : nullptr;
}

}  // namespace

QColor cell_background(const Document& document, const GridStyle& style, Cell cell) {
  return cell_is_marked(document, cell) ? kMarked : style.background;
}

QColor cell_text_colour(const Document& document, Cell cell) {
  return cell_is_copied(document, cell) ? kCopiedText : QColor(Qt::black);
}

Qt::Alignment cell_alignment(const Document& document, std::size_t column, PaneView view) {
  const Field* field = field_of(document, column);
  const bool at_right = view == PaneView::List && field && field->value_type() == ValueType::Number;
  return Qt::AlignVCenter | (at_right ? Qt::AlignRight : Qt::AlignLeft);
}

GridPainter::GridPainter(QWidget& surface, Document& document, const GridStyle& style, PaneView view)
    : painter_(&surface),
      palette_(surface.palette()),
      document_(document),
      style_(style),
      view_(view),
      italic_(style.font) {
  italic_.setItalic(true);
  // The pane's viewport is marked opaque, so Qt does not clear it; without this fill, places that
  // no part covers would keep old pixels.
  painter_.fillRect(surface.rect(), style.background);
}

void GridPainter::paint(const PlacedPart& part) {
  const GridHit& place = part.place;
  switch (place.part) {
    case GridPart::Corner:
      return paint_heading(part.area, false);
    case GridPart::Header:
      return paint_header(*place.column, part.area);
    case GridPart::RowSelector:
      return paint_selector(place.row, part.area);
    case GridPart::Cell:
      // A place counts rows as shown, while the document's cells go by record, so the view
      // translates here. With sorted or filtered rows the two can differ.
      return paint_cell({document_.view().record_at(place.row), *place.column}, part.area);
    case GridPart::Blank:
    case GridPart::Outside:
      return;
  }
}

// QColor::darker(100) returns the colour unchanged, and 112 divides its brightness by 1.12. The
// pen is left in the text colour of a button, which paint_header() and paint_selector() go on to
// use.
void GridPainter::paint_heading(const QRect& area, bool is_current) {
  painter_.fillRect(area, palette_.button().color().darker(is_current ? 112 : 100));
  paint_rules(area, palette_.mid().color());
  painter_.setPen(palette_.buttonText().color());
}

void GridPainter::paint_header(std::size_t column, const QRect& area) {
  paint_heading(area, column == document_.current().column);
  const GridColumn& shown = document_.column(column);
  if (shown.mark == ColumnMark::Whole) {
    // One pixel less at the right and bottom keeps the rules that paint_heading() has drawn.
    painter_.fillRect(area.adjusted(0, 0, -1, -1), Qt::black);
    painter_.setPen(Qt::white);
  }
  painter_.setFont(style_.font);
  paint_text(shown.bound() ? shown.name : "Header1", area, Qt::AlignLeft | Qt::AlignVCenter);
}

void GridPainter::paint_selector(Row row, const QRect& area) {
  const bool is_current = row == document_.current_row();
  paint_heading(area, is_current);
  if (!is_current) return;
  // In a selector 20 pixels wide, reach is 5, and the arrow runs from 2 pixels left of the middle
  // to 3 right of it, and 5 up and down.
  const int reach = area.width() / 4;
  const QPoint middle = area.center();
  painter_.setBrush(palette_.buttonText());
  painter_.drawPolygon(QPolygon(
      {middle + QPoint(-reach / 2, -reach), middle + QPoint(reach / 2 + 1, 0), middle + QPoint(-reach / 2, reach)}));
}

void GridPainter::paint_cell(Cell cell, const QRect& area) {
  painter_.fillRect(area, cell_background(document_, style_, cell));
  paint_rules(area, kRule);
  painter_.setPen(cell_text_colour(document_, cell));
  painter_.setFont(editdbfgriddynamicfont(document_, cell) ? italic_ : style_.font);

  const std::string text = cell_text(document_, cell);
  const Field* field = field_of(document_, cell.column);
  if (field && field->is_memo()) {
    // paint_text() keeps a margin only at the sides. A memo starts at the top edge and so needs
    // one above and below as well; other text is centred in the height.
    paint_text(cut(text, kMostBytesShown), area.adjusted(0, GridStyle::kTextMargin, 0, -GridStyle::kTextMargin),
               Qt::AlignTop | Qt::TextWrapAnywhere);
  } else {
    paint_text(text, area, cell_alignment(document_, cell.column, view_) | Qt::TextSingleLine);
  }
}

// QRect::right() and bottom() are the last pixels inside: an area from x 100 that is 50 wide gets
// its rule at 149. The left and top sides are left to the neighbouring parts.
void GridPainter::paint_rules(const QRect& area, const QColor& colour) {
  painter_.fillRect(area.right(), area.top(), 1, area.height(), colour);
  painter_.fillRect(area.left(), area.bottom(), area.width(), 1, colour);
}

void GridPainter::paint_text(std::string_view text, const QRect& area, int flags) {
  if (text.empty()) return;
  const QRect room = area.adjusted(GridStyle::kTextMargin, 0, -GridStyle::kTextMargin, 0);
  QString shown = to_qt(text);
  // A number whose first digits were merely cut off would read as another number.
  if (flags & Qt::AlignRight) shown = painter_.fontMetrics().elidedText(shown, Qt::ElideRight, room.width());
  painter_.drawText(room, flags, shown);
}

}  // namespace quarn
