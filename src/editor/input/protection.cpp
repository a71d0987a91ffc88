#include "editor/input/protection.h"

#include "core/host.h"
#include "core/settings/settings.h"
#include "editor/formulas/view_evaluation.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

std::string between_commas(std::string_view field) { return "," + std::string(field) + ","; }

bool is_key_column(const Document& document, const GridColumn& column) {
  return column.bound() && column.name == document.context().settings.jbxx_key;
}

bool is_fixed(const Document& document, const GridColumn& column) {
  return column.computed || (column.bound() && is_write_protected(document.accessory, column.name));
}

// Nothing when the condition cannot be evaluated.
std::optional<bool> test_lock(Document& document, const CellLock& lock, Row record) {
  const CapturedMessages silence(document.engine());
  const std::optional<Value> value = evaluate_on_record(document, lock.condition, record, lock.key_pair);
  if (!value || !value->is_logical()) return std::nullopt;
  return value->logical();
}

// Fills iifdynamic for the rows shown, unless that has been done or the condition is cheap to test on one record. Like
// the test on one record, it reads other rows in display order.
void test_costly_lock(Document& document, CellLock& lock) {
  if (lock.iifdynamic || reads_own_record_only(document, lock.condition)) return;
  lock.iifdynamic.emplace();  // a long run repaints the grid, which must not start another
  const CapturedMessages silence(document.engine());
  const std::optional<Rows> records = shown_records_meeting(document, lock.condition, lock.key_pair);
  lock.iifdynamic = RowSet(records ? *records : document.table().all_rows());
}

// A condition that cannot be evaluated keeps its cells locked.
bool lock_holds(Document& document, CellLock& lock, Row record) {
  test_costly_lock(document, lock);
  return lock.iifdynamic ? lock.iifdynamic->contains(record) : test_lock(document, lock, record).value_or(true);
}

}  // namespace

bool is_write_protected(const Accessory& accessory, std::string_view field) {
  return contains(accessory.writeprotectfields, between_commas(field));
}

void set_write_protected(Document& document, std::string_view field, bool is_protected) {
  if (is_write_protected(document.accessory, field) == is_protected) return;
  std::string& fields = document.accessory.writeprotectfields;
  fields = is_protected ? fields + between_commas(field) : replace_all(fields, between_commas(field), "");
  document.set_changed();
  document.notify(&DocumentListener::columns_changed);
}

bool column_is_read_only(const Document& document, std::size_t column) {
  const GridColumn& own = document.column(column);
  return is_fixed(document, own) || (document.kind.dbfisryb && is_key_column(document, own));
}

bool activetextisreadonlyornot(Document& document) {
  const Cell cell = document.current();
  if (cell.record == kNoRow || !document.column(cell.column).bound()) return true;
  if (document.has_option(EditOption::NoChanges) || column_is_read_only(document, cell.column)) return true;
  const bool is_last = document.current_row() + 1 == document.view().row_count();
  if (document.has_option(EditOption::OnlyLastRecord) && !is_last && !document.accessory.recordisjustadded) return true;
  // An edit that makes the condition hold must not lock the user out of correcting it.
  std::optional<CellLock>& lock = document.column(cell.column).lock;
  return lock && !document.edit.pending && lock_holds(document, *lock, cell.record);
}

void refresh_cell_lock(Document& document) {
  const Cell cell = document.current();
  std::optional<CellLock>& lock = document.column(cell.column).lock;
  if (!lock || cell.record == kNoRow) return;
  const std::optional<bool> holds = test_lock(document, *lock, cell.record);
  test_costly_lock(document, *lock);
  if (lock->iifdynamic) lock->iifdynamic->set(cell.record, holds.value_or(true));
  if (!holds) {
    const std::string keys = lock->key_pair.empty() ? "" : " " + lock->key_pair;
    document.context().host.message("iif自动条件表达式:"_gbk + lock->condition + keys + "不合法"_gbk);
  }
}

void prepare_italics(Document& document) {
  if (!document.has_option(EditOption::ReadOnlyInItalics)) return;
  for (std::size_t column = 0; column < document.columns().size(); ++column) {
    if (std::optional<CellLock>& lock = document.column(column).lock) test_costly_lock(document, *lock);
  }
}

bool editdbfgriddynamicfont(Document& document, Cell cell) {
  if (!document.has_option(EditOption::ReadOnlyInItalics)) return false;
  if (document.has_option(EditOption::NoChanges)) return true;
  if (document.has_option(EditOption::OnlyLastRecord) && cell.record + 1 < document.table().row_count()) return true;
  GridColumn& column = document.column(cell.column);
  if (is_fixed(document, column) || is_key_column(document, column)) return true;
  return column.lock && lock_holds(document, *column.lock, cell.record);
}

}  // namespace quarn
