/*
 * Builds the table of the grid's keys, pairing each key with a closure that acts on the window or
 * its document at the time of the press. Helpers that work on marks test the mark mode first, so
 * that one key can serve rows and columns and does nothing without marks. The closures hold
 * references, so the window and its document must outlive the keys.
 */
#include "ui/editor/grid_keys.h"

#include <QCursor>

#include "editops/fill/block_fill.h"
#include "editops/filters.h"
#include "editops/marks/hiding.h"
#include "editops/marks/marking.h"
#include "ui/editor/editing/editing_actions.h"
#include "ui/editor/table_editors.h"
#include "ui/editor/view_actions.h"

namespace quarn {
namespace {

void hide_by_marks(Document& document, MarkedRows rows, ColumnHiding columns) {
  // Read once, so that one press hides either rows or columns, even if displaymarkrow() changes
  // the mode.
  const MarkMode mode = document.marks.markroworcolumn;
  // A table's one and only column cannot be hidden; the size counts hidden columns too.
  const bool may_hide_columns = !document.has_option(EditOption::NoDeletingColumns) && document.columns().size() > 1;
  if (mode == MarkMode::Rows) displaymarkrow(document, rows);
  if (mode == MarkMode::Columns && may_hide_columns) hidecolumn(document, columns);
}

void unhide(Document& document) {
  // The two tests are independent, so one press can bring back both rows and columns.
  if (document.marks.hiderowblock) displaymarkrow(document, MarkedRows::ShowAgain);
  if (has_hidden_columns(document)) hidecolumn(document, ColumnHiding::ShowAll);
}

bool may_change_marked(const Document& document, MarkMode mode) {
  return document.marks.markroworcolumn == mode && !document.has_option(EditOption::NoChanges);
}

void fill_marked_columns(Document& document, FillKind kind) {
  if (may_change_marked(document, MarkMode::Columns)) clearcolumn(document, kind);
}

void blank_marked(Document& document) {
  // Marked rows are handled here and marked columns below; with NoChanges set, neither is touched.
  if (may_change_marked(document, MarkMode::Rows)) return clearmarkrow(document);
  fill_marked_columns(document, FillKind::Blank);
}

void edit_column_under_mouse(EditorWindow& window) {
  // Takes the place of the mouse when the key is pressed, not the current column; away from the
  // columns nothing happens.
  if (const PressedColumn column = window.grid().gridkey(QCursor::pos()).column) ask_and_edit_column(window, *column);
}

// Unless marks are copied, typed text stays uncommitted, so that a part of it can be copied or cut.
EditorKey clipboard_key(EditorWindow& window, const char* key, CopyKind kind) {
  const auto copy = [&window, kind] {
    DataGrid& grid = window.grid();
    const bool selected = grid.activetext().has_selection();
    // If the commit fails, nothing is copied or cut.
    if (marks_win(window.document(), selected, CopyTrigger::Key) && !grid.commit()) return;
    copycut(window.document(), &grid.activetext(), kind, CopyTrigger::Key);
  };
  return {key, copy, KeyScope::Grid, false};
}

EditorKey command_key(EditorWindow& window, const char* key, GridCommand command, KeyScope scope) {
  const auto run = [&window, command] {
    // The current column is read at each press, not when the key is built.
    window.editors().grid_commands.run(command, window, window.document().current().column);
  };
  return {key, run, scope};
}

}  // namespace

std::vector<EditorKey> grid_keys(EditorWindow& window) {
  Document& document = window.document();
  // Shared by Return and Enter, which Qt reports as two different keys, the second on the keypad.
  const auto mark_corner = [&document] { markblock(document, document.current()); };
  return {
      clipboard_key(window, "Ctrl+C", CopyKind::Copy),
      clipboard_key(window, "Ctrl+X", CopyKind::Cut),
      command_key(window, "Ctrl+F", GridCommand::Find, KeyScope::Window),
      command_key(window, "Ctrl+T", GridCommand::NumericSummary, KeyScope::ListView),
      {"Ctrl+A", [&document] { show_all_rows(document); }, KeyScope::Grid},
      {"Ctrl+F12", [&window] { edit_column_under_mouse(window); }},
      {"Ctrl+Y", [&document] { hide_by_marks(document, MarkedRows::ShowOnly, ColumnHiding::HideUnmarked); }},
      {"Ctrl+H", [&document] { hide_by_marks(document, MarkedRows::Hide, ColumnHiding::HideMarked); }},
      {"Ctrl+U", [&document] { unhide(document); }},
      {"Ctrl+D", [&document] { fill_marked_columns(document, FillKind::HeadValue); }},
      {"Ctrl+Del", [&document] { blank_marked(document); }},
      {"Ctrl+Return", mark_corner},
      {"Ctrl+Enter", mark_corner},
      {"Ctrl+Down", [&document] { fromtomarkrow(document); }},
      {"Ctrl+Right", [&document] { pastecolumn(document, document.current().column); }},
      {"Ctrl+Up", [&document] { markcolumn(document, document.current().column); }},
      {"Ctrl+Left", [&document] { markrow(document); }},
  };
}

}  // namespace quarn
