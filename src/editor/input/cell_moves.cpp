/*
 * Takes input into the current cell and decides whether the user may leave it. Entering a value
 * writes it to the document at once and keeps the former one in edit.pending. Leaving, by
 * commit_cell or move_cell, compares the two, runs the checks that are due, then the formulas
 * started by the changed column, then those of the row, and last tells the related windows. The
 * comparison must precede the checks, because passing them forgets the pending edit. A refusal
 * stops this before any move or formula.
 */
#include "editor/input/cell_moves.h"

#include <algorithm>
#include <utility>

#include "core/host.h"
#include "core/settings/settings.h"
#include "core/tables/field_tests.h"
#include "editor/formulas/auto_formulas.h"
#include "editor/input/cell_text.h"
#include "editor/input/input_checks.h"
#include "editor/input/protection.h"
#include "editor/row_insertion.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// The helpers below read the current cell through its column's field, so this must hold before
// they are called.
bool takes_input(const Document& document) {
  return document.current().record != kNoRow && document.column(document.current().column).bound();
}

const Column& current_values(const Document& document) {
  return document.table().column(document.column(document.current().column).field);
}

const Field& current_field(const Document& document) { return current_values(document).field(); }

std::string current_cell_bytes(const Document& document) {
  return std::string(current_values(document).cell(document.current().record));
}

// Whether the current cell differs from what it held when it was entered; if so, notes what that makes due. A 0 typed
// where no number was is a change.
bool change_test(Document& document) {
  EditState& edit = document.edit;
  if (!edit.pending) return false;
  // Both value and bytes must match for the cell to count as unchanged: the bytes tell a typed 0
  // from a blank.
  if (edit.pending->oldxm == document.value(document.current()) &&
      edit.pending->oldcell == current_cell_bytes(document))
    return false;
  if (current_field(document).name == document.context().settings.jbxx_recordname) edit.xmdmneedreindex = true;
  edit.permittorelation = true;
  // std::max keeps a higher level that is already due, such as All from entering the row.
  edit.needtocheckcondi = std::max(edit.needtocheckcondi, DueChecks::ChangedColumn);
  return true;
}

void refuse_input(Document& document) {
  EditState& edit = document.edit;
  // A value picked from the list is taken back at once. Typed input stays in the cell to be
  // corrected, and its pending edit stays for cancel_edit.
  if (edit.pending && edit.pending->valueisfromlist) document.set_value(document.current(), edit.pending->oldxm);
  edit.refused = true;
  edit.dbfcanbesaved = false;
  document.notify(&DocumentListener::state_changed);
}

void follow_with_related_windows(Document& document) {
  // The flag is cleared before the listeners run, so that a call back into this code does not
  // notify them a second time.
  if (std::exchange(document.edit.permittorelation, false)) document.notify(&DocumentListener::current_row_settled);
}

// False when the checks keep the user from going on.
bool passes_checks(Document& document, bool changed) {
  EditState& edit = document.edit;
  // A refusal does not lapse: the checks stay due until they pass.
  const bool due = changed || document.accessory.recordisjustadded || edit.needtocheckcondi == DueChecks::All;
  const CheckOutcome outcome = due && takes_input(document) ? check_current_cell(document) : CheckOutcome::Passed;
  if (outcome == CheckOutcome::Refused) {
    refuse_input(document);
    return false;
  }
  edit.forget_input();
  edit.needtocheckcondi = DueChecks::None;
  // The callers stop on false and do not reach settle_row, so the related windows are told of the
  // deleted row here.
  if (outcome == CheckOutcome::RowDeleted) follow_with_related_windows(document);
  return outcome == CheckOutcome::Passed;
}

// A target past the last row adds a row where the grid allows it, and otherwise means the last
// row: with 10 rows, row 12 becomes row 9. The row event and the full checks become due when the
// record changes, not for a move within the row.
void go_to(Document& document, GridPosition target) {
  const RowView& view = document.view();
  const Row left = document.current().record;
  if (target.row >= view.row_count() && grid_adds_rows(document)) {
    append_grid_row(document);
  } else if (view.row_count() > 0) {
    document.set_current({view.record_at(std::min(target.row, view.row_count() - 1)), target.column});
    if (document.current().record != left) {
      document.accessory.recordisjustadded = false;
      document.edit.comprecnumber = RowEvent::Entered;
    }
  }
  // Sets the column again for the cases that the first branch does not cover: a row just appended,
  // or a view without rows.
  document.set_current({document.current().record, target.column});
  if (document.current().record == left) return;
  document.edit.permittorelation = true;
  if (ifcondiautocheck(document)) document.edit.needtocheckcondi = DueChecks::All;
}

void run_field_formulas(Document& document, Cell changed) {
  if (items_started_by(document, changed.column).empty()) return;
  dozdautocompute(document, changed.column, RowSpan::one(document.view().row_of(changed.record)));
  // If the user is still on the changed record, this run takes the place of the row's own, so its
  // event is dropped. After a move to another record the event belongs to the new row and stays
  // for settle_row.
  if (changed.record == document.current().record) document.edit.comprecnumber = RowEvent::None;
}

void settle_row(Document& document) {
  EditState& edit = document.edit;
  // The event is taken out before the formulas run, so it is used once. When formulas did run, the
  // related windows are told even if the user changed nothing.
  if (dozdautocompute(document, std::exchange(edit.comprecnumber, RowEvent::None))) edit.permittorelation = true;
  follow_with_related_windows(document);
}

// The nearest column that is not hidden, from the given one on in that direction.
std::optional<std::size_t> visible_column(const Document& document, std::size_t from, int step) {
  for (std::size_t column = from; column < document.columns().size(); column += step) {
    if (!document.column(column).hidden) return column;
  }
  return std::nullopt;
}

}  // namespace

bool enter_value(Document& document, const Value& value, InputSource source) {
  if (!takes_input(document)) return false;
  const Value present = document.value(document.current());
  // The value is tried in a column of one row first, so that one that does not fit leaves the cell
  // and the pending edit untouched.
  Column trial(current_field(document), 1);
  try {
    trial.set(0, value);
  } catch (const Error& error) {
    document.context().host.message(error.text());
    return false;
  }
  EditState& edit = document.edit;
  // Before the comparison below, so that picking the value already present still makes the row's
  // formulas due.
  if (source == InputSource::List) edit.comprecnumber = std::max(edit.comprecnumber, RowEvent::Entered);
  // By the stored bytes, so that a 0 typed into a blank cell stays in sight.
  if (trial.cell(0) == current_cell_bytes(document)) return true;

  // A second entry keeps the first one's old value: after 5, 6 and 7, cancelling gives 5, and
  // typing 5 again counts as no change. The copy is made before forget_input drops the original.
  PendingEdit pending = edit.pending ? *edit.pending : PendingEdit{present, current_cell_bytes(document)};
  pending.valueisfromlist = source == InputSource::List;
  pending.entered = false;
  edit.forget_input();
  edit.pending = std::move(pending);
  document.set_value(document.current(), value);
  return true;
}

bool enter_text(Document& document, std::string_view text, InputSource source) {
  if (!takes_input(document)) return false;
  const Field& field = current_field(document);
  if (const std::optional<Value> value = parse_cell_text(field, text)) {
    if (!enter_value(document, *value, source)) return false;
    // A blank clears the cell: it enters no value. Every other text that parses gives a value that is not empty, or
    // an empty one that the user chose (0, F).
    if (document.edit.pending) document.edit.pending->entered = !is_blank(text);
    return true;
  }
  document.context().host.message("“"_gbk + std::string(trim(text)) + "”不是有效的"_gbk +
                                  valuetypecndtl(field.value_type()) + "值"_gbk);
  return false;
}

void cancel_edit(Document& document) {
  if (!document.edit.pending) return;
  // Copied first, because forget_input drops the pending edit that holds it.
  const Value oldxm = document.edit.pending->oldxm;
  document.edit.forget_input();
  document.set_value(document.current(), oldxm);
}

// A cell already refused is turned down without repeating the checks and their messages. With
// nothing pending and no bar to saving, there is nothing to commit.
bool commit_cell(Document& document) {
  if (document.edit.refused) return false;
  if (!document.edit.pending && document.edit.dbfcanbesaved) return true;
  const bool changed = change_test(document);
  if (!passes_checks(document, changed)) return false;
  if (changed) run_field_formulas(document, document.current());
  settle_row(document);
  return true;
}

void tell_of_refused_cell(Document& document) {
  const std::string place = "第"_gbk + std::to_string(document.current_row() + 1) + "行“"_gbk +
                            document.column(document.current().column).name + "”列"_gbk;
  // Esc is offered just while there is a pending edit, since cancel_edit does nothing without one.
  const std::string escape = document.edit.pending ? "（或按Esc键恢复原值）"_gbk : "";
  document.context().host.message(place + "的输入未通过检查，须先改正"_gbk + escape +
                                  "，才能存储、关闭或进行其它操作"_gbk);
}

// The checks run on the old cell, before the move. Its formulas run after it, because
// run_field_formulas must know whether the user is still on that record; left keeps the cell for
// this.
bool move_cell(Document& document, GridPosition target) {
  const Cell left = document.current();
  const bool changed = change_test(document);
  if (!passes_checks(document, changed)) return false;
  go_to(document, target);
  if (changed) run_field_formulas(document, left);
  settle_row(document);

  const Cell entered = document.current();
  if (entered == left) return true;
  // Comes after the formulas, whose results the lock's condition may read.
  refresh_cell_lock(document);
  if (!document.column(entered.column).bound()) {
    document.notify(&DocumentListener::unbound_column_entered, entered.column);
  }
  return true;
}

// Works out the destination without moving. Next to the last row, next_row may equal the row
// count, which go_to turns into a new row. Without a current row, going down leads to row 0.
GridPosition target_of(const Document& document, MoveKey key) {
  const bool has_row = document.current().record != kNoRow;
  const GridPosition here{has_row ? document.current_row() : 0, document.current().column};
  const Row next_row = has_row ? here.row + 1 : 0;
  const bool can_go_down = next_row < document.view().row_count() || grid_adds_rows(document);
  const std::optional<std::size_t> left = visible_column(document, here.column - 1, -1);
  const std::optional<std::size_t> right = visible_column(document, here.column + 1, 1);
  if (key == MoveKey::Enter) key = document.accessory.enterthenright ? MoveKey::Tab : MoveKey::Down;

  switch (key) {
    case MoveKey::Left:
    case MoveKey::BackTab:
      return {here.row, left.value_or(here.column)};
    case MoveKey::Right:
      return {here.row, right.value_or(here.column)};
    case MoveKey::Up:
      return {here.row == 0 ? 0 : here.row - 1, here.column};
    case MoveKey::Down:
      return can_go_down ? GridPosition{next_row, here.column} : here;
    default:
      // Tab, and Enter when it stands for Tab, wraps to the next row: from row 4, with no visible
      // column to the right, it goes to the first visible column of row 5. Where no row can
      // follow, it stays.
      if (right) return {here.row, *right};
      return can_go_down ? GridPosition{next_row, first_unhidden_column(document)} : here;
  }
}

// Falls back to column 0 when every column is hidden.
std::size_t first_unhidden_column(const Document& document) { return visible_column(document, 0, 1).value_or(0); }

// For a current row that was set without move_cell: it makes due what go_to would, then settles
// the row at once. std::max keeps a higher event that is already waiting.
void arrive_at_current_row(Document& document, RowEvent event) {
  document.edit.comprecnumber = std::max(document.edit.comprecnumber, event);
  document.edit.permittorelation = true;
  // As on a row that the user has entered, leaving it checks every condition that guards input.
  if (ifcondiautocheck(document)) document.edit.needtocheckcondi = DueChecks::All;
  settle_row(document);
  refresh_cell_lock(document);
}

}  // namespace quarn
