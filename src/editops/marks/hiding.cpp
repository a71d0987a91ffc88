/*
 * Hides rows by replacing the view's filter, and columns by a flag on the column itself. The marks
 * of what is hidden stay stored, and showing it again relies on them. For rows the filter changes
 * first, then the mark mode, and then the listeners are told.
 */
#include "editops/marks/hiding.h"

#include <algorithm>

#include "editops/marks/marking.h"

namespace quarn {
namespace {

void narrow_view(Document& document, MarkedRows action) {
  Rows kept = document.view().shown();
  const bool hides_marked = action == MarkedRows::Hide;
  // For Hide the marked records are erased, for ShowOnly the unmarked ones. Starting from the rows
  // in view keeps those already hidden out of the result.
  std::erase_if(kept, [&](Row record) { return document.marks.records.contains(record) == hides_marked; });
  document.set_filter({.form = FilterForm::Condition, .hidden = RowSet::all_but(kept, document.table().row_count())});
}

void show_marked_rows_again(Document& document) {
  // Any other filter has since decided anew which rows are shown.
  if (document.view().filter().form != FilterForm::Condition) return;
  RowFilter filter = document.view().filter();
  // Every marked record comes back, including one that a condition had hidden.
  for (const Row record : document.marks.records.records()) filter.hidden.set(record, false);
  document.set_filter(std::move(filter));
}

void show_all_columns(Document& document) {
  // Clears just the marks in view, so a Whole mark found below belongs to a column that was
  // hidden. Such columns form the selection again, while a leftover Block mark is dropped.
  markblockclear(document);
  for (std::size_t at = 0; at < document.columns().size(); ++at) {
    GridColumn& column = document.column(at);
    column.hidden = false;
    if (column.mark == ColumnMark::Whole) {
      document.marks.markroworcolumn = MarkMode::Columns;
    } else {
      column.mark = ColumnMark::None;
    }
  }
}

void hide_columns_with(Document& document, ColumnMark mark) {
  if (document.marks.markroworcolumn == MarkMode::Rows) return;
  for (std::size_t at = 0; at < document.columns().size(); ++at) {
    // Compares the exact mark: hiding the unmarked columns leaves those of a block shown.
    if (document.column(at).mark == mark) document.column(at).hidden = true;
  }
  document.marks.copied.reset();
}

// Moves right or, failing that, left.
void leave_hidden_column(Document& document) {
  const Cell current = document.current();
  std::optional<std::size_t> nearest;
  for (std::size_t at = 0; at < document.columns().size(); ++at) {
    if (document.column(at).hidden) continue;
    // With column 3 hidden and 1 and 5 shown, nearest becomes 1, then 5, where the loop stops.
    // With just 1 and 2 shown it stays at 2. A current column that is shown finds itself, and with
    // no column shown nothing moves.
    nearest = at;
    if (at >= current.column) break;
  }
  if (nearest && *nearest != current.column) document.set_current({current.record, *nearest});
}

}  // namespace

void displaymarkrow(Document& document, MarkedRows action) {
  Marks& marks = document.marks;
  marks.hiderowblock = action == MarkedRows::Hide;
  switch (action) {
    case MarkedRows::ShowOnly:
      narrow_view(document, action);
      document.go_to_record(document.view().record_at(0));
      break;
    case MarkedRows::Hide:
      narrow_view(document, action);
      // The records stay in the set although no marked row is in view any more. The None mode is
      // also what resume_row_marks requires before it restores the selection.
      marks.markroworcolumn = MarkMode::None;
      break;
    case MarkedRows::ShowAgain:
      show_marked_rows_again(document);
      resume_row_marks(document);
      break;
  }
  document.notify(&DocumentListener::marks_changed);
}

void hidecolumn(Document& document, ColumnHiding action) {
  if (action == ColumnHiding::ShowAll) {
    show_all_columns(document);
  } else {
    hide_columns_with(document, action == ColumnHiding::HideMarked ? ColumnMark::Whole : ColumnMark::None);
  }
  document.notify(&DocumentListener::columns_changed);
  document.notify(&DocumentListener::marks_changed);
  leave_hidden_column(document);
  document.set_changed();
}

bool has_hidden_columns(const Document& document) {
  return std::ranges::any_of(document.columns(), &GridColumn::hidden);
}

}  // namespace quarn
