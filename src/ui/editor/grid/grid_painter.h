// How the headers, row selectors and cells of a pane look.
#pragma once

#include <QPainter>

#include "ui/editor/grid/pane_layout.h"

namespace quarn {

// The grid's background, or the colour of the mark that the cell is in.
QColor cell_background(const Document& document, const GridStyle& style, Cell cell);
// Marks that have been copied or cut stand out.
QColor cell_text_colour(const Document& document, Cell cell);
// In a list, numbers stand at the right.
Qt::Alignment cell_alignment(const Document& document, std::size_t column, PaneView view);

class GridPainter {
 public:
  GridPainter(QWidget& surface, Document& document, const GridStyle& style, PaneView view);

  void paint(const PlacedPart& part);

 private:
  void paint_heading(const QRect& area, bool is_current);
  void paint_header(std::size_t column, const QRect& area);
  void paint_selector(Row row, const QRect& area);
  void paint_cell(Cell cell, const QRect& area);
  void paint_rules(const QRect& area, const QColor& colour);
  void paint_text(std::string_view text, const QRect& area, int flags);

  QPainter painter_;
  const QPalette& palette_;
  Document& document_;
  const GridStyle& style_;
  PaneView view_;
  QFont italic_;
};

}  // namespace quarn
