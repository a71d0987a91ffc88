/*
 * Catches the keys, presses, mouse moves and menu requests of the cell editor's boxes and of the
 * panes, and turns them into calls on the grid, the document and the hooks. Keys are watched only
 * on the boxes. For a press in a pane, the GridPress is built first, then the place is entered,
 * and the hooks are told last, so that it still holds the cell that was current before. While an
 * edge is dragged, resized_ is set and turns mouse moves into new sizes.
 */
#include "ui/editor/grid/grid_input.h"

#include <QScrollBar>

#include "editor/input/protection.h"
#include "ui/editor/grid/cell_editor.h"

namespace quarn {
namespace {

constexpr int kEdgeReach = 3;
constexpr int kLeastSize = 8;

struct KeyMove {
  Qt::Key key;
  MoveKey in_list;
  MoveKey in_sheet;  // where the fields stand below each other
};

constexpr KeyMove kKeyMoves[] = {
    {Qt::Key_Left, MoveKey::Left, MoveKey::Left},   {Qt::Key_Right, MoveKey::Right, MoveKey::Right},
    {Qt::Key_Up, MoveKey::Up, MoveKey::BackTab},    {Qt::Key_Down, MoveKey::Down, MoveKey::Tab},
    {Qt::Key_Return, MoveKey::Enter, MoveKey::Tab}, {Qt::Key_Enter, MoveKey::Enter, MoveKey::Tab},
    {Qt::Key_Tab, MoveKey::Tab, MoveKey::Tab},
};

template <typename Event>
void intercept(QObject* target, QEvent::Type type, std::function<bool(Event&)> handle) {
  intercept_event(target, type, [handle](QEvent& event) { return handle(static_cast<Event&>(event)); });
}

// Qt sends the second press of a double click as MouseButtonDblClick instead of MouseButtonPress,
// so both types are needed to see each press.
void intercept_left_presses(QWidget* target, const std::function<bool(const QMouseEvent&)>& handle) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
    intercept<QMouseEvent>(target, type,
                           [handle](QMouseEvent& mouse) { return mouse.button() == Qt::LeftButton && handle(mouse); });
  }
}

// Backspace, Tab and Enter have a text too, but it is a control character, which isPrint() turns
// down.
bool types_character(const QKeyEvent& key) {
  const QString text = key.text();
  const bool commands = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  return !commands && !text.isEmpty() && text.front().isPrint();
}

// The widget itself, and the viewport of one that scrolls.
std::vector<QWidget*> surfaces_of(QWidget* widget) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) return {widget, area->viewport()};
  return {widget};
}

}  // namespace

GridInput::GridInput(DataGrid& grid) : grid_(grid), document_(grid.document_) {
  for (TextInput* box : grid.editor_->boxes()) watch_box(*box);
  for (GridPane* pane : grid.panes_) watch_pane(*pane);
}

void GridInput::watch_box(TextInput& box) {
  intercept<QKeyEvent>(box.widget(), QEvent::KeyPress, [this](QKeyEvent& key) { return press_key(key); });
  box.on_edit([this] {
    grid_.scroll_to_current();
    for (GridHooks* hooks : std::vector(grid_.hooks_)) hooks->cell_text_edited();
  });
  for (QWidget* surface : surfaces_of(box.widget())) {
    intercept_left_presses(surface, [this](const QMouseEvent& mouse) {
      tell(&GridHooks::left_pressed, press_on(current_place(), mouse, mouse.globalPosition().toPoint()));
      return false;
    });
    intercept<QContextMenuEvent>(surface, QEvent::ContextMenu, [this](QContextMenuEvent& event) {
      tell(&GridHooks::menu_requested, press_on(current_place(), event, event.globalPos()));
      return true;
    });
  }
}

void GridInput::watch_pane(GridPane& pane) {
  QWidget* surface = pane.viewport();
  intercept_left_presses(surface, [this, &pane](const QMouseEvent& mouse) {
    press_in_pane(pane, mouse);
    return true;
  });
  intercept<QMouseEvent>(surface, QEvent::MouseMove, [this, &pane](QMouseEvent& mouse) {
    follow_mouse(pane, mouse);
    return true;
  });
  // Qt sends the release to the surface on which the button went down, so a drag ends even when
  // the mouse has left the pane.
  on_event(surface, QEvent::MouseButtonRelease, [this] { resized_.reset(); });
  intercept<QContextMenuEvent>(surface, QEvent::ContextMenu, [this, &pane](QContextMenuEvent& event) {
    request_menu(pane, press_on(pane.part_at(event.pos()).place, event, event.globalPos()));
    return true;
  });
}

bool GridInput::press_key(const QKeyEvent& key) {
  for (GridHooks* hooks : std::vector(grid_.hooks_)) {
    if (hooks->key_pressed(key)) return true;
  }
  // Keypad keys carry a modifier of their own, which would make a keypad Enter fail the test for
  // modifiers below.
  const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
  if (pressed.key() == Qt::Key_Backtab || pressed == (Qt::SHIFT | Qt::Key_Tab)) {
    grid_.move_by(MoveKey::BackTab);
  } else if (pressed.key() == Qt::Key_PageUp || pressed.key() == Qt::Key_PageDown) {
    move_by_pages(pressed.key() == Qt::Key_PageUp ? -1 : 1);
  } else if (pressed == (Qt::CTRL | Qt::Key_Home) || pressed == (Qt::CTRL | Qt::Key_End)) {
    // This needs kNoRow to compare greater than any row number, so that move_to_row() cuts it down
    // to the last row.
    move_to_row(pressed.key() == Qt::Key_Home ? 0 : kNoRow);
  } else if (pressed.key() == Qt::Key_Escape) {
    cancel_typing();
  } else {
    const auto* move = std::ranges::find(kKeyMoves, pressed.key(), &KeyMove::key);
    // A box that takes no typing would drop the key without a word.
    if (types_character(key) && grid_.activetext().is_read_only()) refuse_typing(document_);
    // False leaves the key to the box: ordinary typing, a key with a modifier such as Shift+Left,
    // or one that the editor needs itself. The test for the end comes first, since needs() reads
    // through move.
    if (move == std::end(kKeyMoves) || pressed.keyboardModifiers() || grid_.editor_->needs(move->in_list)) return false;
    grid_.move_by(grid_.isinbrowse() ? move->in_list : move->in_sheet);
  }
  return true;
}

// With 10 rows to a page, the first at 20 and the current one at 23, Page Down makes row 33
// current and scrolls to 30, so the cell keeps its place in the pane. Page Up from row 4 gives -6,
// which is raised to 0; hence the sum in int. If the current row stays the same, nothing scrolls.
void GridInput::move_by_pages(int pages) {
  const Row current = document_.current_row();
  if (current == kNoRow) return;
  GridPane& pane = grid_.active_pane();
  const int rows = pages * pane.page_rows();
  const ScrollPosition before = pane.scroll_position();
  move_to_row(std::max(0, static_cast<int>(current) + rows));
  if (!grid_.isinbrowse() || document_.current_row() == current) return;
  pane.scroll_to({before.down + rows, before.across});
  pane.scroll_to_current();
}

// Ends on the last row at the latest, and so never adds one.
void GridInput::move_to_row(Row row) {
  const Row count = document_.view().row_count();
  if (count > 0) grid_.move_to({std::min(row, count - 1), document_.current().column});
}

void GridInput::cancel_typing() {
  cancel_edit(document_);
  grid_.drop_typed_text();
}

void GridInput::press_in_pane(GridPane& pane, const QMouseEvent& mouse) {
  // A press on an edge only starts a drag: no pane is activated, no cell entered and no hook told.
  resized_ = edge_at(pane, mouse.pos());
  if (resized_) return;
  const GridPress press = press_on(pane.part_at(mouse.pos()).place, mouse, mouse.globalPosition().toPoint());
  if (enter_place(pane, press.hit)) tell(&GridHooks::left_pressed, press);
}

void GridInput::request_menu(GridPane& pane, const GridPress& press) {
  if (enter_place(pane, press.hit)) tell(&GridHooks::menu_requested, press);
}

// The pane is activated first, because left_column() asks the active one: pressing the selector of
// row 5 with column 2 leftmost enters row 5, column 2. A place without a row needs no move.
// Neither does the current cell, so a press there does not take the typed text.
bool GridInput::enter_place(GridPane& pane, const GridHit& place) {
  grid_.activate(pane);
  grid_.setFocus();
  if (place.row == kNoRow || place == current_place()) return true;
  return grid_.move_to({place.row, place.column.value_or(grid_.left_column())});
}

GridPress GridInput::press_on(const GridHit& place, const QInputEvent& event, QPoint position) const {
  return {place, event.modifiers(), position, document_.current()};
}

GridHit GridInput::current_place() const {
  const Row row = document_.current_row();
  return {row == kNoRow ? GridPart::Blank : GridPart::Cell, row, document_.current().column};
}

// A hook may add others, so a copy of the list is worked through.
void GridInput::tell(void (GridHooks::*hook)(const GridPress&), const GridPress& press) {
  for (GridHooks* hooks : std::vector(grid_.hooks_)) (hooks->*hook)(press);
}

// A header from x 100 to 149 can be grabbed from 146 to 152: looking 3 pixels to the left finds it
// even when the point is already in the next header. A row selector ending at y 149 answers from
// 147 to 149.
std::optional<PlacedPart> GridInput::edge_at(const GridPane& pane, QPoint point) {
  if (pane.view() != PaneView::List) return {};
  const PlacedPart left = pane.part_at(point - QPoint(kEdgeReach, 0));
  if (left.place.part == GridPart::Header && point.x() >= left.area.right() - kEdgeReach) return left;
  const PlacedPart under = pane.part_at(point);
  if (under.place.part == GridPart::RowSelector && point.y() > under.area.bottom() - kEdgeReach) return under;
  return {};
}

void GridInput::follow_mouse(GridPane& pane, const QMouseEvent& mouse) {
  if (!resized_) {
    const std::optional<PlacedPart> edge = edge_at(pane, mouse.pos());
    if (!edge) return pane.viewport()->unsetCursor();
    return pane.viewport()->setCursor(edge->place.column ? Qt::SplitHCursor : Qt::SplitVCursor);
  }
  // resized_ keeps the area as it was at the press. A header that starts at x 100 becomes 60 wide
  // with the mouse at 160; a mouse left of 100 gives a negative size, which kLeastSize replaces.
  const QPoint size = mouse.pos() - resized_->area.topLeft();
  if (!resized_->place.column) return grid_.set_row_height(std::max(kLeastSize, size.y()));
  document_.column(*resized_->place.column).width = std::max(kLeastSize, size.x());
  document_.notify(&DocumentListener::columns_changed);
}

}  // namespace quarn
