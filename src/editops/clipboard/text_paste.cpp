/*
 * Writes a grid of text over the cells of an editor, starting at its current row. The text is
 * first converted into a staged table, so that duplicates and element names can be checked before
 * the source block is blanked or a row is added. Only then are the staged cells written, the
 * formulas run and the cells that could not take their text reported. The steps share the list of
 * target columns and the set of cells that failed to convert, so their order matters. A paste into
 * one cell takes a separate path and enters the text as an edit.
 */
#include "editops/clipboard/text_paste.h"

#include <algorithm>
#include <set>

#include "core/host.h"
#include "core/tables/unfit_cells.h"
#include "editops/bulk_edits.h"
#include "editops/clipboard/copying.h"
#include "editops/fill/block_fill.h"
#include "editops/filters.h"
#include "editops/marks/marking.h"
#include "editops/progress.h"
#include "editops/rows/duplicate_test.h"
#include "editor/formulas/auto_formulas.h"
#include "editor/input/cell_moves.h"
#include "editor/input/cell_text.h"
#include "editor/lists/name_source.h"
#include "editor/lists/written_names.h"
#include "editor/relations/links.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kRowsPerMessage = 2000;

// done counts from zero, so fraction(0, 5) gives "1/5".
std::string fraction(std::size_t done, std::size_t total) {
  return std::to_string(done + 1) + "/" + std::to_string(total);
}

// False when the text spells no value that the field can hold. A text is cut to the field's width.
bool store_text(Table& table, Row row, std::size_t column, std::string_view text) {
  const Field& field = table.field(column);
  if (field.value_type() == ValueType::Text) {
    table.set_cell(row, column, text);
    return true;
  }
  // Blank text succeeds without storing anything: the staged cell is still blank from
  // append_blank, and write() later copies that blank over the target's value.
  if (is_blank(text)) return true;
  const std::optional<Value> value = pasted_value(field, Value(text));
  return value && store_if_fits(table, row, column, *value);
}

// One paste, built and run once. The text is held by reference and must outlive the object.
// Columns in staged and unstaged_ are indexes into targets_, not positions in the editor, and rows
// there are rows of the text.
class TextPaste {
 public:
  TextPaste(Document& document, const ClipboardText& text, std::size_t left_column)
      : document_(document),
        text_(text),
        progress_(document.context().host, kRowsPerMessage),
        first_row_(document.current_row() == kNoRow ? 0 : document.current_row()) {
    // A hidden or unbound column is passed over without using up a column of the text. Starting at
    // 2 with column 3 hidden, three text columns go to 2, 4 and 5. Text columns left over when the
    // editor's columns run out are dropped.
    for (std::size_t at = left_column; at < document.columns().size() && targets_.size() < text.column_count(); ++at) {
      if (document.column(at).bound() && !document.column(at).hidden) targets_.push_back(at);
    }
    Document* source = copypasteobj(document.documents());
    if (source && source->marks.has_block()) block_source_ = source;
  }

  void run() {
    if (targets_.empty()) return;
    const Table staged = stage();
    const KeptCells kept = cells_that_stay(staged.row_count());
    // The duplicate tests compare with the records as they will be after the cut, so a value moved
    // within one editor does not clash with its own old place.
    const Table present = records_once_cut(kept);
    if (!test_expofduplicate(document_, staged, present)) return;
    const std::vector<WrittenName> names = pasted_names(staged, present);
    if (!names_have_elements(document_, names, "粘贴"_gbk)) return;
    // Pasted names also bring values from their elements. These are not in staged, so they need a
    // duplicate test of their own.
    if (!test_expofduplicate(document_, values_of_elements(document_, names), present)) return;
    // The source must be blanked before writing: when a block is moved within one editor and the
    // two areas overlap, blanking afterwards would erase cells just pasted. The text itself is
    // already held in staged.
    take_block_from_source(kept);

    const Row added = add_missing_rows(staged.row_count());
    // The row count is read again after rows were added. With first row 8, 10 rows in view and 5
    // rows of text, a view that grows gets 3 more and the span is {8, 5}; otherwise the span is
    // {8, 2} and the last 3 text rows are dropped.
    const RowSpan rows{first_row_, std::min(staged.row_count(), document_.view().row_count() - first_row_)};
    if (rows.count == 0) return;
    const std::optional<std::vector<std::size_t>> paired = write(staged, rows);
    if (!paired) return;
    run_formulas(rows, added, *paired);
    note_new_data(document_);
    if (block_source_) mark_as_block(rows);
    if (unfit_.count() > 0) document_.context().host.message(unfit_.report("粘贴"_gbk));
  }

 private:
  // The text as records with the fields of the target columns.
  Table stage() {
    std::vector<std::size_t> fields;
    for (const std::size_t position : targets_) fields.push_back(document_.column(position).field);
    // Picking no records keeps the field definitions only, so staged converts and cuts texts by
    // the target's own types and widths.
    Table staged = document_.table().pick_columns(fields).pick({});
    staged.append_blank(static_cast<Row>(text_.row_count()));
    for (Row row = 0; row < staged.row_count(); ++row) {
      progress_.reach(row, [&] { return "数据预处理进度:"_gbk + fraction(row, staged.row_count()); });
      const std::vector<std::string_view> cells = text_.cells(row);
      for (std::size_t column = 0; column < fields.size(); ++column) {
        // The index relies on cells() giving an entry for each column of the text, even for a
        // short line. targets_ is never longer than text_.column_count().
        if (!store_text(staged, row, column, cells[column])) unstaged_.emplace(row, column);
      }
    }
    return staged;
  }

  // The names that the text puts into the column of element names, if it reaches that column, where they differ from
  // those of the rows as they are when the paste arrives (present).
  std::vector<WrittenName> pasted_names(const Table& staged, const Table& present) const {
    std::vector<WrittenName> names;
    const auto target = std::ranges::find_if(
        targets_, [this](std::size_t position) { return is_element_name_column(document_, position); });
    if (target == targets_.end()) return names;
    // Staged columns run parallel to targets_, so the offset of the name column in targets_ is
    // also its column in staged.
    const Column& cells = staged.column(static_cast<std::size_t>(target - targets_.begin()));
    const std::size_t field = document_.column(*target).field;
    const RowView& view = document_.view();
    const Row existing = view.row_count() - first_row_;
    const Row landing = view_may_grow() ? staged.row_count() : std::min(staged.row_count(), existing);
    for (Row row = 0; row < landing; ++row) {
      const std::string_view name = trim(cells.cell(row));
      // Rows still to be added have no old name and compare with an empty one, so a blank name
      // there is not reported as written.
      const std::string_view old = row < existing ? trim(present.column(field).cell(view.record_at(first_row_ + row))) : "";
      if (name != old) names.push_back({first_row_ + row, std::string(name)});
    }
    return names;
  }

  bool moves_block() const {
    if (!block_source_) return false;
    const Copied& copied = *block_source_->marks.copied;
    // Comparing the texts shows whether the clipboard still holds this cut. If other text has
    // replaced it, the block counts as not moved and its values stay in the source.
    return copied.copyorcut == CopyKind::Cut && ClipboardText(copied.cut_text) == text_;
  }

  // The cells of a cut block whose values find no place here, of the given number of rows of text, so that the cut
  // leaves them where they are: those that the target cannot take, and those beyond its columns or its rows.
  KeptCells cells_that_stay(Row rows) const {
    // Row and column of the text are matched to the source by index, which holds because copying
    // writes the cells in the order of marked_shown_records and marked_shown_columns. It must run
    // after stage(), which fills unstaged_, and before the source's marks are cleared or rows are
    // added. If 3 cut rows meet 2 existing ones in a view that may not grow, the third row stays
    // in the source.
    KeptCells kept;
    if (!moves_block()) return kept;
    const Row present = document_.view().row_count() - first_row_;
    const Row landing = view_may_grow() ? rows : std::min(rows, present);
    const Rows records = marked_shown_records(*block_source_);
    const std::vector<std::size_t> columns = marked_shown_columns(*block_source_);
    for (Row row = 0; row < records.size(); ++row) {
      for (std::size_t column = 0; column < columns.size(); ++column) {
        if (row >= landing || column >= targets_.size() || unstaged_.contains({row, column})) {
          kept.insert({records[row], columns[column]});
        }
      }
    }
    return kept;
  }

  Table records_once_cut(const KeptCells& kept) const {
    Table records = document_.table();
    // Works on a copy of the table; the editor itself is not changed yet. A cut from another
    // editor leaves these records as they are.
    if (block_source_ == &document_ && moves_block()) blank_marked_cells(document_, records, kept);
    return records;
  }

  void take_block_from_source(const KeptCells& kept) {
    if (!block_source_) return;
    if (moves_block()) clear_cut_block(*block_source_, kept);
    // The marks go in either case, while the values are blanked only for a cut whose text is being
    // pasted.
    clearmarkblock(*block_source_);
  }

  bool view_may_grow() const {
    // Name check, kept cells and the adding of rows share this test, so that what was planned
    // agrees with the rows that are really added.
    return !document_.kind.dbfisryjbxx && !document_.has_option(EditOption::NoNewRows) && !checkthesameone(document_);
  }

  // Returns how many it has added.
  Row add_missing_rows(Row needed) {
    const Row present = document_.view().row_count() - first_row_;
    if (present >= needed || !view_may_grow()) return 0;
    const Row missing = needed - present;
    progress_.reach(0, [&] { return "数据预处理增加记录进度:"_gbk + fraction(0, missing); });
    document_.add_blank_records(missing, kNoRow, document_.current().record);
    // Added rows end the link to the master, and the user is told, unless the view's filter is the
    // relation itself.
    if (document_.master && document_.view().filter().form != FilterForm::Relation) {
      unlink_child(document_);
      document_.context().host.message("无源粘贴信息因增加了记录，原关联状态失效"_gbk);
    }
    return missing;
  }

  std::optional<std::vector<std::size_t>> write(const Table& staged, RowSpan rows) {
    return write_all_or_none(document_, [&](Table& table) {
      for (std::size_t column = 0; column < targets_.size(); ++column) {
        const std::size_t position = targets_[column];
        for (Row row = 0; row < rows.count; ++row) {
          progress_.reach(row, [&] {
            return "数据处理"_gbk + std::to_string(position + 1) + "列记录进度："_gbk + fraction(row, rows.count);
          });
          // The staged cell is blank here, so copying it would wipe the target's value. The row is
          // reported counting from 1: with first row 4, text row 2 is row 7.
          if (unstaged_.contains({row, column})) {
            unfit_.add(rows.first + row + 1, position, document_.column(position).name);
            continue;
          }
          // Rows are counted in display order and need record_at to find the record in the table.
          table.set_cell(document_.view().record_at(rows.first + row), document_.column(position).field,
                         staged.column(column).cell(row));
        }
      }
    }, "粘贴"_gbk);
  }

  // paired: the columns that the pasted names filled.
  void run_formulas(RowSpan rows, Row added, const std::vector<std::size_t>& paired) {
    const WithoutPictures quiet(document_);
    std::vector<std::size_t> written = targets_;
    for (const std::size_t position : paired) {
      if (std::ranges::find(written, position) == written.end()) written.push_back(position);
    }
    doautoformula(document_, items_of_written_columns(written), rows);
    // Added rows are the last ones of the span: {8, 5} with 3 added gives {10, 3}.
    if (added > 0) doautoformula(document_, items_of_new_rows(), {rows.first + rows.count - added, added});
  }

  std::vector<std::size_t> items_of_written_columns(const std::vector<std::size_t>& written) const {
    // Several written columns can start the same item; the set keeps it once and puts the items in
    // ascending plan order.
    std::set<std::size_t> items;
    for (const std::size_t position : written) {
      for (const std::size_t item : items_started_by(document_, position)) {
        const FormulaGroup& group = document_.accessory.efx[document_.plan[item].group];
        // Items of an AllRecords group are left out as long as the group's period is Unset.
        if (group.trigger != FormulaTrigger::AllRecords || group.period != RunPeriod::Unset) items.insert(item);
      }
    }
    return {items.begin(), items.end()};
  }

  std::vector<std::size_t> items_of_new_rows() const {
    std::vector<std::size_t> items = items_started_by(document_, RowEvent::Added);
    std::erase_if(items, [&](std::size_t item) { return document_.plan[item].trigger == FormulaTrigger::EnterRecord; });
    return items;
  }

  void mark_as_block(RowSpan rows) {
    const RowView& view = document_.view();
    // Needs at least one row, since a count of 0 would make the last index wrap or fall before the
    // first. run() returns earlier in that case.
    mark_block_between(document_, {view.record_at(rows.first), targets_.front()},
                       {view.record_at(rows.first + rows.count - 1), targets_.back()});
  }

  Document& document_;
  const ClipboardText& text_;
  EditProgress progress_;
  const Row first_row_;
  std::vector<std::size_t> targets_;                // the column that each of the text's goes into
  Document* block_source_ = nullptr;                // the editor whose block is on the internal clipboard
  std::set<std::pair<Row, std::size_t>> unstaged_;  // the staged cells that could not take their text
  UnfitCells unfit_;                                // the cells that keep their value for that reason
};

}  // namespace

void paste_text(Document& document, const ClipboardText& text, std::size_t column) {
  TextPaste(document, text, column).run();
}

void paste_into_current_cell(Document& document, std::string_view text) {
  const Cell cell = document.current();
  // Without a current record, or in a column bound to no field, the text is dropped silently.
  if (cell.record == kNoRow || !document.column(cell.column).bound()) return;
  const ValueType type = document.table().field(document.column(cell.column).field).value_type();
  // Kept as an entry, so that the next move checks it and runs its formulas as for a typed value.
  if (!enter_text(document, as_typed(type, text))) return;
  note_new_data(document);
}

}  // namespace quarn
