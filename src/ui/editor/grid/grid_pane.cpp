/*
 * Shows one view of the document in a scroll area, with positions taken from a PaneLayout.
 * pane_layout() builds a new one from the present view, document, style and viewport size, so no
 * stale layout is kept. The scroll bars do keep their ranges, so refresh() must run after a change
 * that affects them.
 */
#include "ui/editor/grid/grid_pane.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "ui/editor/grid/grid_painter.h"

namespace quarn {

GridPane::GridPane(const char* name, Document& document, const GridStyle& style, Action on_shift)
    : document_(document), style_(style), on_shift_(std::move(on_shift)) {
  setObjectName(name);
  setFrameShape(NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  horizontalScrollBar()->setPageStep(1);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt reports mouse moves only while a button is down, and the cursor could not
  // change over an edge.
  viewport()->setMouseTracking(true);
}

// The old position means nothing in the other view, so it is reset first. refresh() must precede
// scroll_to_current(), because the scroll bars cut values down to their range.
void GridPane::set_view(PaneView view) {
  view_ = view;
  scroll_to({});
  refresh();
  scroll_to_current();
}

void GridPane::refresh() {
  const std::unique_ptr<PaneLayout> layout = pane_layout();
  const ScrollPosition furthest = layout->furthest();
  verticalScrollBar()->setMaximum(furthest.down);
  verticalScrollBar()->setPageStep(layout->page_rows());
  horizontalScrollBar()->setMaximum(furthest.across);
  viewport()->update();
}

PlacedPart GridPane::part_at(QPoint point) const {
  if (!viewport()->rect().contains(point)) return {};
  for (const PlacedPart& part : parts()) {
    if (part.area.contains(point)) return part;
  }
  return {.place = {GridPart::Blank}};
}

QRect GridPane::area_of(const GridHit& place) const {
  // The whole place must match, so a Cell is found only with both its row and its column.
  const std::vector<PlacedPart> in_sight = parts();
  const auto found = std::ranges::find(in_sight, place, &PlacedPart::place);
  return found == in_sight.end() ? QRect() : found->area & viewport()->rect();
}

ScrollPosition GridPane::scroll_position() const {
  return {verticalScrollBar()->value(), horizontalScrollBar()->value()};
}

void GridPane::scroll_to(ScrollPosition position) {
  verticalScrollBar()->setValue(position.down);
  horizontalScrollBar()->setValue(position.across);
}

void GridPane::scroll_to_current() { scroll_to(pane_layout()->showing_current(scroll_position())); }

void GridPane::paintEvent(QPaintEvent* event) {
  guarded([&] {
    GridPainter painter(*viewport(), document_, style_, view_);
    for (const PlacedPart& part : parts()) {
      if (part.area.intersects(event->rect())) painter.paint(part);
    }
  });
}

void GridPane::resizeEvent(QResizeEvent*) {
  guarded([this] { refresh(); });
  guarded(on_shift_);
}

void GridPane::scrollContentsBy(int, int) {
  viewport()->update();
  guarded(on_shift_);
}

// Accepting the key without calling the base class keeps it from scrolling the pane or passing to
// the parent widget.
void GridPane::keyPressEvent(QKeyEvent* event) { event->accept(); }

std::unique_ptr<PaneLayout> GridPane::pane_layout() const {
  return make_pane_layout(view_, document_, style_, viewport()->size());
}

}  // namespace quarn
