/*
 * Keeps the marks in three places that have to agree: a set of records, a mark on each column, and
 * a mode that says which of them form the selection. A block uses both the records and the
 * columns, runs under Columns mode and is recognised by its blockhead. Most changes first drop a
 * block, then alter the marks, settle the mode and finally tell the listeners. Helpers for rows
 * count in view positions, while the set holds record numbers, so positions are converted on the
 * way.
 */
#include "editops/marks/marking.h"

#include <algorithm>

#include "core/host.h"
#include "editops/selection_totals.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

void announce_marks(Document& document) {
  // Reset before the notification, so that listeners already find the copied marks gone.
  document.marks.copied.reset();
  document.notify(&DocumentListener::marks_changed);
}

void announce_marks_with_totals(Document& document) {
  announce_marks(document);
  sumeditdbf(document);
}

bool is_marked(const GridColumn& column) { return column.mark != ColumnMark::None; }

void unmark_all_columns(Document& document) {
  for (std::size_t at = 0; at < document.columns().size(); ++at) document.column(at).mark = ColumnMark::None;
}

// The mode becomes None even if hidden rows or columns keep their marks; resume_row_marks can
// later bring such rows back as a selection.
void unmark_what_is_shown(Document& document) {
  Marks& marks = document.marks;
  for (const Row record : marked_shown_records(document)) marks.records.set(record, false);
  for (std::size_t at = 0; at < document.columns().size(); ++at) {
    if (!document.column(at).hidden) document.column(at).mark = ColumnMark::None;
  }
  marks.markroworcolumn = MarkMode::None;
  marks.blockhead.reset();
}

// The rows of a block sit in the same set as ordinary row marks and would mix with new ones.
// Without a block the existing marks stay, so that marking can add to them.
void drop_block(Document& document) {
  if (document.marks.blockhead) unmark_what_is_shown(document);
}

// Both rows are included, in either order. Does nothing unless both are shown.
void mark_row_span(Document& document, Row one_row, Row other_row) {
  const auto [first, last] = std::minmax(one_row, other_row);
  // Relies on kNoRow comparing greater than any real row: minmax then puts it last, whichever
  // argument it came from.
  if (last == kNoRow) return;
  for (Row row = first; row <= last; ++row) document.marks.records.set(document.view().record_at(row));
}

// Makes the mark mode follow a change of the row marks.
void settle_row_marks(Document& document) {
  Marks& marks = document.marks;
  if (marks.records.empty()) {
    // Columns mode is left alone here, since an empty record set says nothing about column marks.
    if (marks.markroworcolumn == MarkMode::Rows) marks.markroworcolumn = MarkMode::None;
    marks.premarkedrowrecno = kNoRow;
    return;
  }
  unmark_all_columns(document);
  marks.markroworcolumn = MarkMode::Rows;
  marks.premarkedrowrecno = document.current().record;
}

void toggle_column(Document& document, std::size_t position) {
  Marks& marks = document.marks;
  drop_block(document);
  // Also removes marks left on hidden columns, which would otherwise join the new selection.
  if (marks.markroworcolumn != MarkMode::Columns) unmark_all_columns(document);
  // Under None mode the set is kept, because it may hold hidden rows that are to be shown again
  // later.
  if (marks.markroworcolumn == MarkMode::Rows) marks.records.clear();

  GridColumn& column = document.column(position);
  column.mark = is_marked(column) ? ColumnMark::None : ColumnMark::Whole;
  // This is the anchor for mark_columns_up_to. Unmarking a column removes it, so the next range
  // starts at its own column.
  marks.premarkedcolumn = is_marked(column) ? std::optional(position) : std::nullopt;
  marks.markroworcolumn = std::ranges::any_of(document.columns(), is_marked) ? MarkMode::Columns : MarkMode::None;
}

// False past the last column, which ends the loop in pastecolumn, and false for every column while
// rows are marked. Under None mode a leftover mark does not count, as toggle_column wipes it
// first.
bool is_free_column(const Document& document, std::size_t position) {
  if (position >= document.columns().size()) return false;
  const MarkMode mode = document.marks.markroworcolumn;
  return mode == MarkMode::None || (mode == MarkMode::Columns && !is_marked(document.column(position)));
}

}  // namespace

void markrow(Document& document) {
  const Row record = document.current().record;
  if (record == kNoRow) return;
  drop_block(document);
  RowSet& records = document.marks.records;
  // A current row inside a block has just lost its mark with the block, so it ends up marked.
  records.set(record, !records.contains(record));
  settle_row_marks(document);
  announce_marks(document);
}

void mark_rows_between(Document& document, Row one_record, Row other_record) {
  drop_block(document);
  // A hidden record has no row in the view, and then no mark is added. Rows marked earlier stay
  // marked.
  mark_row_span(document, document.view().row_of(one_record), document.view().row_of(other_record));
  settle_row_marks(document);
  announce_marks_with_totals(document);
}

void mark_shown_rows(Document& document) {
  const Rows& shown = document.view().shown();
  // front() and back() are undefined on an empty list.
  if (!shown.empty()) mark_rows_between(document, shown.front(), shown.back());
}

void fromtomarkrow(Document& document) {
  const Row current = document.current_row();
  if (current == kNoRow) return;
  const auto row_is_marked = [&](Row row) { return document.marks.records.contains(document.view().record_at(row)); };
  if (row_is_marked(current)) {
    document.context().host.message("提示:需将光标置于未标记的行上"_gbk);
    return;
  }
  // Done before the run is measured, so that the rows of a block do not bound it.
  drop_block(document);
  Row first = current;
  while (first > 0 && !row_is_marked(first)) --first;
  Row last = current;
  while (last + 1 < document.view().row_count() && !row_is_marked(last)) ++last;

  // The loops stop on the marked neighbours themselves. With rows 2 and 7 marked and the cursor on
  // 4, the span is 2 to 7, and marking 2 and 7 again changes nothing.
  mark_row_span(document, first, last);
  settle_row_marks(document);
  announce_marks(document);
  document.notify(&DocumentListener::caption_replaced,
                  "本次共涂块"_gbk + std::to_string(last - first + 1) + "个记录"_gbk);
}

void resume_row_marks(Document& document) {
  // A column selection or block takes precedence, and the marked rows then wait in the set.
  if (document.marks.markroworcolumn != MarkMode::None || !includerowblock(document)) return;
  document.marks.markroworcolumn = MarkMode::Rows;
  document.notify(&DocumentListener::marks_changed);
}

void markcolumn(Document& document, std::size_t column) {
  toggle_column(document, column);
  announce_marks_with_totals(document);
}

void mark_columns_up_to(Document& document, std::size_t column) {
  drop_block(document);
  // Copied first, because toggle_column moves the anchor with each column it marks.
  const std::size_t anchor = document.marks.premarkedcolumn.value_or(column);
  for (std::size_t at = std::min(anchor, column); at <= std::max(anchor, column); ++at) {
    // Toggling a marked column would unmark it. From anchor 2 to column 5, the columns 3, 4 and 5
    // are toggled and 2 is skipped.
    if (is_free_column(document, at)) toggle_column(document, at);
  }
  announce_marks_with_totals(document);
}

void pastecolumn(Document& document, std::size_t column) {
  if (is_free_column(document, column)) {
    for (std::size_t at = column; is_free_column(document, at); ++at) toggle_column(document, at);
    // The first loop has already marked the column itself, so this one tests its left neighbour.
    // With 1 and 6 marked and 3 given, 3, 4 and 5 are marked, then 2.
    for (std::size_t at = column; at > 0 && is_free_column(document, at - 1); --at) toggle_column(document, at - 1);
    announce_marks(document);
  }
  sumeditdbf(document);
}

void markblock(Document& document, Cell cell) {
  if (cell.record == kNoRow) return;
  const std::optional<BlockHead> head = document.marks.blockhead;
  // The same cell again, or a corner whose row is no longer shown, starts a new block instead.
  if (head && head->corner != cell && document.view().shows(head->corner.record)) {
    document.go_to_record(cell.record);
    // The new cell becomes the corner. From row 2 to row 5 the block covers 2 to 5; a further call
    // with row 7 covers 5 to 7.
    mark_block_between(document, head->corner, cell);
    return;
  }
  unmark_what_is_shown(document);
  document.marks.blockhead = BlockHead{.corner = cell};
  announce_marks(document);
}

void extend_block(Document& document, Cell left, Cell entered) {
  // Sets the corner alone; the call below then spans the block from it.
  if (!document.marks.blockhead) markblock(document, left);
  markblock(document, entered);
}

void mark_block_between(Document& document, Cell first, Cell corner) {
  const Row first_row = document.view().row_of(first.record);
  const Row corner_row = document.view().row_of(corner.record);
  // Checked before anything is unmarked, so a cell that is not shown leaves the old marks in
  // place.
  if (first_row == kNoRow || corner_row == kNoRow) return;

  unmark_what_is_shown(document);
  mark_row_span(document, first_row, corner_row);
  // One past the last column, and no more than there are. Columns 4 and 1 give the range from 1 up
  // to, but not including, 5.
  const std::size_t end = std::min(std::max(first.column, corner.column) + 1, document.columns().size());
  for (std::size_t at = std::min(first.column, corner.column); at < end; ++at) {
    if (!document.column(at).hidden) document.column(at).mark = ColumnMark::Block;
  }
  document.marks.markroworcolumn = MarkMode::Columns;
  // Set after unmark_what_is_shown, which resets it. The smaller row is taken because a block can
  // be drawn upwards.
  document.marks.blockhead = BlockHead{corner, document.view().record_at(std::min(first_row, corner_row))};
  announce_marks_with_totals(document);
}

void markblockclear(Document& document) {
  unmark_what_is_shown(document);
  announce_marks(document);
}

void clearmarkblock(Document& document) {
  unmark_all_columns(document);
  // Resets every other member, hidden row marks included. The column marks are stored on the
  // columns and need the separate step above.
  document.marks = Marks{.hiderowblock = document.marks.hiderowblock};
  announce_marks(document);
}

std::vector<std::size_t> marked_shown_columns(const Document& document) {
  std::vector<std::size_t> positions;
  for (std::size_t at = 0; at < document.columns().size(); ++at) {
    const GridColumn& column = document.column(at);
    if (!column.hidden && document.marks.includes(column.mark)) positions.push_back(at);
  }
  return positions;
}

std::vector<std::size_t> marked_bound_columns(const Document& document) {
  std::vector<std::size_t> positions = marked_shown_columns(document);
  std::erase_if(positions, [&](std::size_t position) { return !document.column(position).bound(); });
  return positions;
}

bool cell_is_marked(const Document& document, Cell cell) {
  const ColumnMark mark = document.column(cell.column).mark;
  // A whole column is marked in all its rows. Otherwise the column has to belong to the selection
  // and the record has to be marked, which gives the cells of a block.
  return mark == ColumnMark::Whole || (document.marks.includes(mark) && document.marks.records.contains(cell.record));
}

}  // namespace quarn
