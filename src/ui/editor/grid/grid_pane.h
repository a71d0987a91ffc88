// One scrolling pane of the grid. It paints straight from the document, and keeps nothing but its scroll position.
#pragma once

#include <QAbstractScrollArea>

#include "ui/editor/grid/pane_layout.h"
#include "ui/widgets/guard.h"

namespace quarn {

// Points and areas are in the viewport.
class GridPane final : public QAbstractScrollArea {
 public:
  // on_shift runs when scrolling or resizing has moved the cells.
  GridPane(const char* name, Document& document, const GridStyle& style, Action on_shift);

  PaneView view() const { return view_; }
  void set_view(PaneView view);
  // Takes in whatever has changed in the document.
  void refresh();

  std::vector<PlacedPart> parts() const { return pane_layout()->parts(scroll_position()); }
  PlacedPart part_at(QPoint point) const;
  // Empty when it is out of sight.
  QRect area_of(const GridHit& place) const;
  int page_rows() const { return pane_layout()->page_rows(); }

  ScrollPosition scroll_position() const;
  void scroll_to(ScrollPosition position);
  void scroll_to_current();

  QSize minimumSizeHint() const override { return {1, 1}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int across, int down) override;
  // Keys move the current cell; they never scroll by themselves.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<PaneLayout> pane_layout() const;

  Document& document_;
  const GridStyle& style_;
  Action on_shift_;
  PaneView view_ = PaneView::List;
};

}  // namespace quarn
