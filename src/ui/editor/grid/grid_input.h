// Turns the keys and the mouse in a grid into moves of the current cell, new sizes, and calls of its hooks.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>

#include "ui/editor/grid/data_grid.h"
#include "ui/editor/grid/pane_layout.h"

namespace quarn {

class GridInput {
 public:
  explicit GridInput(DataGrid& grid);

 private:
  void watch_box(TextInput& box);
  void watch_pane(GridPane& pane);

  bool press_key(const QKeyEvent& key);
  void move_by_pages(int pages);
  void move_to_row(Row row);
  void cancel_typing();

  void press_in_pane(GridPane& pane, const QMouseEvent& mouse);
  void request_menu(GridPane& pane, const GridPress& press);
  // Makes the pressed pane, cell or row current. False when the move is refused.
  bool enter_place(GridPane& pane, const GridHit& place);
  GridPress press_on(const GridHit& place, const QInputEvent& event, QPoint position) const;
  GridHit current_place() const;
  void tell(void (GridHooks::*hook)(const GridPress&), const GridPress& press);

  // The header or row selector whose far edge is at the point, and can be dragged.
  static std::optional<PlacedPart> edge_at(const GridPane& pane, QPoint point);
  void follow_mouse(GridPane& pane, const QMouseEvent& mouse);

  DataGrid& grid_;
  Document& document_;
  std::optional<PlacedPart> resized_;
};

}  // namespace quarn
