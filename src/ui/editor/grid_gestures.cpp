/*
 * Decides what a press in the grid does beyond moving the current cell. A left press serves a
 * linked builder when formulavar() gives one; otherwise a press in a cell without Shift is counted
 * towards the quick list, and the others mark or unmark through leftgridkey(). The count lives in
 * DataGrid::textdbclick and the marks in the document, so both outlast a press.
 */
#include "ui/editor/grid_gestures.h"

#include "core/settings/settings.h"
#include "editops/marks/marking.h"
#include "platform/text/chars.h"
#include "ui/definitions/expression_builder.h"
#include "ui/editor/grid_keys.h"
#include "ui/editor/menu/context_menu.h"
#include "ui/editor/table_editors.h"
#include "ui/editor/view_actions.h"

namespace quarn {
namespace {

// The values of DataGrid::textdbclick.
enum CellPress { kFirstPress, kSecondPress, kThirdPress };

}  // namespace

GridGestures::GridGestures(EditorWindow& window)
    : window_(window), document_(window.document()), commands_(window.editors().grid_commands) {
  window.add_keys(grid_keys(window));
}

void GridGestures::left_pressed(const GridPress& press) {
  if (LinkedBuilder* builder = formulavar()) {
    // While a builder is linked, a left press outside the headers does nothing.
    if (press.hit.part == GridPart::Header) window_.operate([&] { type_field_into(*builder, *press.hit.column); });
  } else if (press.hit.part == GridPart::Cell && !(press.modifiers & Qt::ShiftModifier)) {
    // Not run through operate(), so that text being typed stays in the cell.
    cell_pressed();
  } else {
    window_.operate([&] { leftgridkey(press); });
  }
}

void GridGestures::menu_requested(const GridPress& press) { rightgridkey(window_, press); }

void GridGestures::unbound_column_entered(std::size_t column) {
  // The move into the column is still under way.
  run_later(this, [this, column] {
    // By now the user may have moved on, or the column may have been bound, so both are checked
    // again.
    if (document_.current().column != column || document_.column(column).bound()) return;
    window_.operate([&] { ask_and_edit_column(window_, column); });
  });
}

void GridGestures::leftgridkey(const GridPress& press) {
  switch (press.hit.part) {
    case GridPart::Cell:
      return extend_block(document_, press.before, document_.current());
    case GridPart::Header:
      return header_pressed(*press.hit.column, press.modifiers);
    case GridPart::RowSelector:
      return selector_pressed(press.modifiers);
    case GridPart::Corner:
      return corner_pressed();
    case GridPart::Blank:
    case GridPart::Outside:
      return;
  }
}

void GridGestures::cell_pressed() {
  DataGrid& grid = window_.grid();
  const GridColumn& column = document_.column(document_.current().column);
  if (!column.bound()) return;
  if (grid.isinbrowse() && document_.table().field(column.field).is_memo()) return memo_pressed();
  if (column.computed || grid.activetext().is_read_only()) return;

  // The count goes up before the case runs: the presses find 0, 1 and 2, and the third sets it
  // back to 0. In the excepted column it goes on from 3, which matches no case.
  switch (grid.textdbclick++) {
    case kFirstPress:
      if (document_.marks.markroworcolumn != MarkMode::None) clearmarkblock(document_);
      break;
    case kSecondPress:
      run(GridCommand::ShowQuickList);
      break;
    case kThirdPress:
      run(GridCommand::HideQuickList);
      // In the elements' name column, further presses are left to the list of names.
      if (!contains(column.name, document_.context().settings.jbxx_recordname)) grid.textdbclick = kFirstPress;
      break;
  }
}

// Every second press clears the marks.
void GridGestures::memo_pressed() {
  int& presses = window_.grid().textdbclick;
  // The count is shared with cell_pressed(), and whatever is not kFirstPress goes back to it: 0
  // becomes 1, while 1 or 2 becomes 0.
  presses = presses == kFirstPress ? kSecondPress : kFirstPress;
  if (presses == kFirstPress && document_.marks.markroworcolumn != MarkMode::None) clearmarkblock(document_);
}

void GridGestures::header_pressed(std::size_t column, Qt::KeyboardModifiers modifiers) {
  const Marks& marks = document_.marks;
  // Ctrl is tested before Shift, and does nothing outside browsing. Shift without a marked column
  // to start from acts as a plain press, for which switch_search_column must be bound, since
  // calling an empty std::function throws.
  if (modifiers & Qt::ControlModifier) {
    if (window_.grid().isinbrowse()) ask_and_edit_column(window_, column);
  } else if (modifiers & Qt::ShiftModifier && marks.markroworcolumn == MarkMode::Columns && marks.premarkedcolumn) {
    mark_columns_up_to(document_, column);
  } else if (!commands_.switch_search_column(window_, column)) {
    markcolumn(document_, column);
  }
}

void GridGestures::selector_pressed(Qt::KeyboardModifiers modifiers) {
  const Row last_marked = document_.marks.premarkedrowrecno;
  // When the last marked row is no longer shown, the press marks just the current row, as without
  // Shift.
  if (modifiers & Qt::ShiftModifier && document_.view().shows(last_marked)) {
    mark_rows_between(document_, last_marked, document_.current().record);
  } else {
    markrow(document_);
  }
}

void GridGestures::corner_pressed() {
  if (document_.marks.markroworcolumn != MarkMode::None && includerowblock(document_)) {
    clearmarkblock(document_);
  } else {
    mark_shown_rows(document_);
  }
}

void GridGestures::type_field_into(LinkedBuilder& builder, std::size_t column) {
  markcolumn(document_, column);
  const GridColumn& pressed = document_.column(column);
  // An unbound column has been marked by now, but types nothing.
  if (!pressed.bound()) return;
  const bool own_formula = commands_.is_formula_window(window_, builder.linked_window());
  // Field B of a table whose file text is A is typed as <<A>>.B, but as plain B in the editor's
  // own formula window.
  builder.type_text(own_formula ? pressed.name : "<<" + document_.file.editpredbf.text() + ">>." + pressed.name);
}

void GridGestures::run(GridCommand command) { commands_.run(command, window_, document_.current().column); }

}  // namespace quarn
