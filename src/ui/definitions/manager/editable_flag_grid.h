// A FlagGrid whose current cell is a box to type in.
#pragma once

#include <array>

#include "ui/definitions/manager/flag_grid.h"
#include "ui/widgets/text_input.h"

namespace quarn {

// A cell is left only when its text has been stored. Losing the focus stores nothing: buttons call commit().
class EditableFlagGrid : public FlagGrid {
 public:
  struct CellBox {
    QWidget* widget = nullptr;  // none for a read-only column
    TextInput* input = nullptr;
    // Is given a changed text; false, after a message, refuses it.
    std::function<bool(int row, const std::string& text)> store;
  };

  EditableFlagGrid();

  void set_box(GridColumn column, CellBox box);
  // Lets the user move past the last row; append adds the row to move to.
  void allow_appending(Action append) { append_ = std::move(append); }
  // Stores the current cell's text. When that is refused, the cell keeps it and has the focus.
  bool commit();

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent*) override {}
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const CellBox* current_box() const;
  void place_box();
  void focus_cell();
  // False for a key that is no move.
  bool move_by_key(const QKeyEvent& key);
  void move_to(int row, int column);

  std::array<CellBox, 2> boxes_;
  Action append_;
};

}  // namespace quarn
