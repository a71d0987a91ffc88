/*
 * Lays a text box over the current cell of the grid and moves from cell to cell by mouse and keys.
 * A move goes through move_to(), which commits the box's text, appends a row if need be and
 * reloads; the reload makes the new cell current, and currentChanged() fills, places and focuses
 * its box. currentChanged() itself stores nothing, so code that changes the current cell in
 * another way has to call commit() first or lose the typed text.
 */
#include "ui/definitions/manager/editable_flag_grid.h"

#include <QKeyEvent>

#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kRowHeight = 48;

}  // namespace

EditableFlagGrid::EditableFlagGrid() : FlagGrid(kRowHeight) {
  setSelectionMode(NoSelection);
  on_event(this, QEvent::FocusIn, [this] { run_later(this, [this] { focus_cell(); }); });
}

void EditableFlagGrid::set_box(GridColumn column, CellBox box) {
  box.widget->setParent(viewport());
  box.widget->hide();
  // The box has the keyboard, so the grid must see its keys first; what is no move stays with the
  // box.
  intercept_event(box.widget, QEvent::KeyPress,
                  [this](QEvent& event) { return move_by_key(static_cast<QKeyEvent&>(event)); });
  boxes_[column] = std::move(box);
}

const EditableFlagGrid::CellBox* EditableFlagGrid::current_box() const {
  if (!currentIndex().isValid()) return nullptr;
  const CellBox& box = boxes_[currentIndex().column()];
  return box.widget ? &box : nullptr;
}

bool EditableFlagGrid::commit() {
  const CellBox* box = current_box();
  if (!box) return true;
  const std::string text = box->input->value();
  // An unchanged text is not checked again, so a cell can be left although its old text would be
  // refused now.
  if (text == content().text(row(), currentIndex().column()) || box->store(row(), text)) return true;
  focus_cell();
  return false;
}

void EditableFlagGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  FlagGrid::currentChanged(current, previous);
  guarded([&] {
    const CellBox* box = current_box();
    if (box) {
      const std::string text = content().text(current.row(), current.column());
      box->input->set_value(text);
      box->input->select({0, text.size()});
      set_background(box->widget, current.data(Qt::BackgroundRole).isValid()
                                      ? current.data(Qt::BackgroundRole).value<QColor>()
                                      : palette().color(QPalette::Base));
      box->widget->show();
    }
    place_box();
    focus_cell();
    // Hidden last: hiding a box that still has the focus would make Qt pass the focus to some
    // other widget.
    for (const CellBox& other : boxes_) {
      if (other.widget && &other != box) other.widget->hide();
    }
  });
}

void EditableFlagGrid::place_box() {
  if (const CellBox* box = current_box()) box->widget->setGeometry(visualRect(currentIndex()));
}

void EditableFlagGrid::focus_cell() {
  const CellBox* box = current_box();
  (box ? box->widget : this)->setFocus();
}

void EditableFlagGrid::updateGeometries() {
  FlagGrid::updateGeometries();
  place_box();
}

void EditableFlagGrid::scrollContentsBy(int dx, int dy) {
  FlagGrid::scrollContentsBy(dx, dy);
  place_box();
}

void EditableFlagGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->pos());
  if (cell.isValid()) guarded([&] { move_to(cell.row(), cell.column()); });
}

void EditableFlagGrid::keyPressEvent(QKeyEvent* event) {
  guarded([&] { event->setAccepted(move_by_key(*event)); });
}

bool EditableFlagGrid::move_by_key(const QKeyEvent& key) {
  // Alt+Down opens a drop-down list.
  if (row() < 0 || key.modifiers().testFlag(Qt::AltModifier)) return false;
  const int column = currentIndex().column();
  // A viewport 400 high pages by 400 / 48 = 8 rows; one lower than a row still pages by 1.
  const int page = std::max(1, viewport()->height() / kRowHeight);
  const int last_row = content().row_count() - 1;
  const GridColumn first_column = boxes_[kKey].widget ? kKey : kFlag;
  switch (key.key()) {
    case Qt::Key_Up:
      move_to(row() - 1, column);
      return true;
    case Qt::Key_Down:
      move_to(row() + 1, column);
      return true;
    case Qt::Key_PageUp:
      move_to(row() - page, column);
      return true;
    case Qt::Key_PageDown:
      // Stops at the last row, unlike Down and Tab, which may go one past it to append.
      move_to(std::min(row() + page, last_row), column);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Enter:
    case Qt::Key_Return:
      column == kKey ? move_to(row(), kFlag) : move_to(row() + 1, first_column);
      return true;
    case Qt::Key_Backtab:
      // Shift+Tab in the first column of row 0 asks for row -1, which move_to() turns into 0, so
      // it lands on that row's flag.
      column == first_column ? move_to(row() - 1, kFlag) : move_to(row(), kKey);
      return true;
    default:
      return false;
  }
}

void EditableFlagGrid::move_to(int row, int column) {
  if (!commit()) return;
  if (row >= content().row_count() && append_) append_();
  reload(std::max(row, 0), column);
}

}  // namespace quarn
