/*
 * Holds an open table together with its row view, columns, current cell and marks, and changes
 * them in step. A change goes to the table or the view first, then positions that depend on it are
 * corrected, and listeners are notified last, when they can read a consistent state. Changes of
 * the rows shown end in view_changed, added records go through place_records, and changes of the
 * columns end in structure_changed. The field indexes of the bound columns follow the display
 * order, which structure_changed restores after each change of the columns.
 */
#include "editor/document.h"

#include <algorithm>

#include "core/tables/temp_names.h"
#include "editor/input/saved_conditions.h"
#include "editor/open_documents.h"
#include "editor/view_export.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {

// view_ and current_ are built from the members before them, so the order in which the class
// declares table_, view_ and current_ matters.
Document::Document(OpenDocuments& documents, Table table)
    : documents_(documents), table_(std::move(table)), view_(table_), current_{view_.record_at(0), 0} {
  for (std::size_t field = 0; field < table_.column_count(); ++field) {
    columns_.push_back({.name = table_.field(field).name, .field = field});
  }
  documents_.documents_.push_back(this);
}

Document::~Document() {
  // Listeners hear of the closing while the document is still whole. The list is then emptied, so
  // that nothing later in the destruction can call them.
  notify(&DocumentListener::closing);
  listeners_.clear();
  std::erase(documents_.documents_, this);
  release_table();
}

void Document::release_table() noexcept {
  // The lock goes first, so that the document no longer holds the file when a temporary table is
  // deleted.
  file.editfp2 = FileLock();
  try {
    release_temp_table(context(), file.editpredbf);
  } catch (const Error&) {
    // What cannot go now goes at shutdown.
  }
}

Engine& Document::engine() const { return documents_.engine(); }

Context& Document::context() const { return engine().context(); }

Value Document::value(Cell cell) const {
  const GridColumn& source = columns_[cell.column];
  return source.bound() ? table_.value(cell.record, source.field) : Value();
}

// What is written into the current cell while it holds the user's entry replaces the entry: the input checks must not
// take it for a value the user chose.
void Document::set_value(Cell cell, const Value& value) {
  const GridColumn& target = columns_[cell.column];
  // A write to a column without a field is ignored and does not mark the document changed.
  if (!target.bound()) return;
  if (edit.pending && cell.record == current_.record && current_.column < columns_.size() &&
      columns_[current_.column].bound() && columns_[current_.column].field == target.field) {
    edit.pending->entered = false;
  }
  table_.set(cell.record, target.field, value);
  set_changed();
  notify(&DocumentListener::cells_changed, cell.record);
}

// Hands the whole table to write and announces the result once, however many cells were written.
// Unlike set_value, it cannot see which cells are touched, so it compares the bytes of the current
// cell before and after. If they are the same, the pending entry still counts as the user's.
void Document::write_cells(const std::function<void(Table&)>& write) {
  const auto current_bytes = [this]() -> std::optional<std::string> {
    if (!edit.pending || current_.column >= columns_.size() || current_.record >= table_.row_count())
      return std::nullopt;
    const GridColumn& column = columns_[current_.column];
    if (!column.bound()) return std::nullopt;
    // A copy, because the write may change the bytes in place.
    return std::string(table_.column(column.field).cell(current_.record));
  };
  const std::optional<std::string> entry = current_bytes();
  const auto announce = [&] {
    if (entry && current_bytes() != entry) edit.pending->entered = false;
    set_changed();
    // kNoRow, as the change is not limited to one record.
    notify(&DocumentListener::cells_changed, kNoRow);
  };
  try {
    write(table_);
  } catch (...) {
    announce();  // some cells may have been written
    throw;
  }
  announce();
}

void Document::set_filter(RowFilter filter) {
  view_.set_filter(table_, std::move(filter));
  view_changed();
}

void Document::set_order(Rows order) {
  view_.set_order(table_, std::move(order));
  view_changed();
}

void Document::show_only(FilterForm form, std::span<const Row> records) {
  view_.show_only(table_, form, records);
  // Chosen before view_changed, which would otherwise keep the old current record if it is among
  // those shown.
  current_.record = view_.record_at(0);
  edit.forget_input();
  view_changed();
}

void Document::delete_records(std::span<const Row> records, Deletion deletion) {
  for (const Row record : records) {
    // Records are only marked as deleted, so the numbers of the others stay valid.
    table_.set_deleted(record);
    // A record that moved away is also taken out of the set if it was in it.
    deleted_here_.set(record, deletion == Deletion::Discarded);
    marks.records.set(record, false);
  }
  // The view has to drop the records before view_changed looks for the nearest one that is shown.
  view_.refresh(table_);
  edit.xmdmneedreindex = true;
  set_changed();
  view_changed();
}

Row Document::add_blank_records(Row count, Row before, Row neighbour) {
  return place_records(table_.append_blank(count), before, neighbour);
}

Row Document::add_records(const Table& source, Row before, Row neighbour) {
  const Row first = table_.row_count();
  table_.append_records(source);
  for (Row record = 0; record < source.row_count(); ++record) {
    // The added records all count as undeleted: with 100 records before, a deleted record 2 of
    // source becomes the undeleted record 102.
    if (source.deleted(record)) table_.set_deleted(first + record, false);
  }
  return place_records(first, before, neighbour);
}

Row Document::place_records(Row first, Row before, Row neighbour) {
  const Row count = table_.row_count() - first;
  // Nothing was added, so nobody is notified and the document is not marked changed.
  if (count == 0) return first;
  view_.place_new_records(table_, before);
  const bool had_no_row = current_.record == kNoRow;
  // Set before records_added goes out, so that listeners do not find rows shown without a current
  // record.
  if (had_no_row) current_.record = first;
  edit.xmdmneedreindex = true;
  notify(&DocumentListener::records_added, AddedRecords{first, count, neighbour});
  if (had_no_row) notify(&DocumentListener::current_cell_changed);
  set_changed();
  return first;
}

void Document::view_changed() {
  // The locks that were tested on the rows shown are tested again on the new ones.
  for (GridColumn& column : columns_) {
    if (column.lock) column.lock->iifdynamic.reset();
  }
  if (!view_.shows(current_.record)) {
    current_.record = view_.nearest_shown(current_.record);
    edit.forget_input();
  }
  notify(&DocumentListener::rows_changed);
  // Sent even if the current record is the same, since its row may be another one now.
  notify(&DocumentListener::current_cell_changed);
}

std::optional<std::size_t> Document::gridexistfieldnumber(std::string_view name) const {
  // Only the part after the last dot counts, so "a.zd1" looks for ZD1.
  const std::string wanted = upper(trim(split(name, ".").back()));
  const auto found = std::ranges::find(columns_, wanted, &GridColumn::name);
  // Without the test for an empty name, a blank one could match a column that has no name yet.
  if (wanted.empty() || found == columns_.end()) return std::nullopt;
  return found - columns_.begin();
}

void Document::insert_column(std::size_t position) {
  columns_.emplace(columns_.begin() + position);
  // The current cell stays with its column: at position 3, an insertion at 3 moves it to 4.
  if (current_.column >= position) ++current_.column;
  // An empty optional compares as less than a position, so it is not dereferenced.
  if (marks.premarkedcolumn >= position) ++*marks.premarkedcolumn;
  if (marks.blockhead && marks.blockhead->corner.column >= position) ++marks.blockhead->corner.column;
  structure_changed();
}

void Document::bind_column(std::size_t position, Column values) {
  GridColumn& target = columns_[position];
  // Copied now, because values is moved from below.
  std::string name = values.field().name;
  if (target.bound()) {
    table_.replace_column(target.field, std::move(values));
  } else {
    // Columns without a field do not count in the table: after two bound columns and an unbound
    // one, the new field gets index 2.
    const auto fields_before = std::ranges::count_if(columns().first(position), &GridColumn::bound);
    table_.insert_column(fields_before, std::move(values));
  }
  target.name = std::move(name);
  if (position == current_.column) edit.forget_input();
  edit.xmdmneedreindex = true;
  structure_changed();
  set_changed();
}

void Document::remove_column(std::size_t position) {
  // Has to come before the erase, which takes the field index with it.
  if (columns_[position].bound()) table_.drop_column(columns_[position].field);
  columns_.erase(columns_.begin() + position);
  if (position == current_.column) edit.forget_input();
  // With column 4 current, removing column 2 makes it 3. If the current column itself goes, the
  // next one takes its place, or the last one by the limit in structure_changed.
  if (current_.column > position) --current_.column;
  marks.premarkedcolumn.reset();
  marks.blockhead.reset();
  structure_changed();
  set_changed();
}

void Document::reorder_columns(std::span<const std::size_t> order) {
  std::vector<GridColumn> reordered;
  std::vector<std::size_t> fields;
  for (const std::size_t position : order) {
    // Columns are moved out of the old list, so a position given twice would find an emptied one.
    reordered.push_back(std::move(columns_[position]));
    if (reordered.back().bound()) fields.push_back(reordered.back().field);
  }
  // fields still holds the old indexes in the new order; structure_changed numbers them afresh
  // afterwards.
  table_ = table_.pick_columns(fields);
  columns_ = std::move(reordered);
  edit.forget_input();
  marks.premarkedcolumn.reset();
  structure_changed();
  set_changed();
}

void Document::structure_changed() {
  std::size_t field = 0;
  for (GridColumn& each : columns_) {
    // Relies on the table's fields being in display order already. For a bound, an unbound and a
    // bound column, the bound ones get 0 and 1.
    if (each.bound()) each.field = field++;
  }
  current_.column = std::min(current_.column, columns_.size() - 1);
  edit.lastrecvalue.clear();
  notify(&DocumentListener::columns_changed);
  notify(&DocumentListener::current_cell_changed);
}

void Document::set_current(Cell cell) {
  cell = {view_.nearest_shown(cell.record), std::min(cell.column, columns_.size() - 1)};
  // Compared after the correction to a shown cell, so a move that ends where it began keeps the
  // input and notifies nobody.
  if (cell == current_) return;
  current_ = cell;
  edit.forget_input();
  notify(&DocumentListener::current_cell_changed);
}

void Document::set_changed(bool changed) {
  datachanged_ = changed;
  // Sent on each call, even when the flag keeps its value.
  notify(&DocumentListener::state_changed);
}

void Document::add_listener(DocumentListener& listener) { listeners_.push_back(&listener); }

void Document::remove_listener(DocumentListener& listener) { std::erase(listeners_, &listener); }

// Listeners may come and go during a call.
void Document::for_each_listener(const std::function<void(DocumentListener&)>& call) {
  // The loop runs over a copy. A listener added meanwhile waits for the next event, and one
  // removed meanwhile is skipped by the search in the current list.
  for (DocumentListener* listener : std::vector(listeners_)) {
    if (std::ranges::find(listeners_, listener) != listeners_.end()) call(*listener);
  }
}

Table Document::snapshot(SnapshotRows rows) {
  return savetodbf(*this, {.rows = rows == SnapshotRows::All ? ExportedRows::Image : ExportedRows::Undeleted});
}

Table Document::visible_records() const { return savetodbf(*this, {.rows = ExportedRows::Shown}); }

Table Document::current_record() const { return current_row_export(*this, ShownCount::Omit); }

std::string Document::at_current_row(std::string_view text) const { return replgw_nextval(*this, text); }

void Document::show_picture(std::string_view picture, std::string_view title) {
  if (edit.permittoshowpicture) notify(&DocumentListener::picture_requested, picture, title);
}

bool includerowblock(const Document& document) {
  const RowSet& marked = document.marks.records;
  const auto is_marked = [&](Row record) { return marked.contains(record); };
  // Marks outlast a change of the filter, so a marked record need not be shown.
  return !marked.empty() && std::ranges::any_of(document.view().shown(), is_marked);
}

Rows marked_shown_records(const Document& document) {
  Rows records;
  if (document.marks.records.empty()) return records;
  // Goes through the view and not the set of marks, which gives the order of the rows.
  std::ranges::copy_if(document.view().shown(), std::back_inserter(records),
                       [&](Row record) { return document.marks.records.contains(record); });
  return records;
}

}  // namespace quarn
