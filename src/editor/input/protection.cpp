/*
 * Decides whether a cell can be typed into, tells the user why not, and marks such cells for the
 * grid's italics. Some causes hold for the document or a whole column, while a lock is a condition
 * tested for each record. Locks that are costly to test keep their result for the shown rows in
 * iifdynamic, which both the typing test and the grid read through lock_holds. After a change,
 * refresh_cell_lock brings the current record's entry up to date. Explanations are given once per
 * cause for each document.
 */
#include "editor/input/protection.h"

#include <set>
#include <utility>

#include "core/host.h"
#include "core/settings/settings.h"
#include "editor/formulas/view_evaluation.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// The commas make the search match whole names: "no" is looked for as ",no," and so is not found
// in ",note,".
std::string between_commas(std::string_view field) { return "," + std::string(field) + ","; }

bool is_key_column(const Document& document, const GridColumn& column) {
  return column.bound() && column.name == document.context().settings.jbxx_key;
}

bool is_fixed(const Document& document, const GridColumn& column) {
  return column.computed || (column.bound() && is_write_protected(document.accessory, column.name));
}

// Nothing when the condition cannot be evaluated.
std::optional<bool> test_lock(Document& document, const CellLock& lock, Row record) {
  // Keeps a failing condition from raising messages here; refresh_cell_lock is the one that
  // reports it.
  const CapturedMessages silence(document.engine());
  const std::optional<Value> value = evaluate_on_record(document, lock.condition, record, lock.key_pair);
  // A result that is not logical counts as a failure, like no result at all.
  if (!value || !value->is_logical()) return std::nullopt;
  return value->logical();
}

// Fills iifdynamic for the rows shown, unless that has been done or the condition is cheap to test on one record. Like
// the test on one record, it reads other rows in display order.
void test_costly_lock(Document& document, CellLock& lock) {
  if (lock.iifdynamic || reads_own_record_only(document, lock.condition)) return;
  // The empty set put in first makes a nested call return at the test above; until the run ends,
  // lock_holds finds no record locked.
  lock.iifdynamic.emplace();  // a long run repaints the grid, which must not start another
  const CapturedMessages silence(document.engine());
  const std::optional<Rows> records = shown_records_meeting(document, lock.condition, lock.key_pair);
  // When the condition fails, every record goes into the set, in keeping with the rule that a
  // failing condition locks.
  lock.iifdynamic = RowSet(records ? *records : document.table().all_rows());
}

// A condition that cannot be evaluated keeps its cells locked.
bool lock_holds(Document& document, CellLock& lock, Row record) {
  test_costly_lock(document, lock);
  // A costly lock is answered from its set and a cheap one is evaluated anew at each call, so only
  // the first kind needs refreshing.
  return lock.iifdynamic ? lock.iifdynamic->contains(record) : test_lock(document, lock, record).value_or(true);
}

// The causes that the user has been told of.
class ToldCauses final : public DocumentListener {
 public:
  explicit ToldCauses(Document&) {}

  bool first_time(ReadOnlyCause cause) { return told_.insert(cause).second; }
  // Sets the flag and returns whether it was still unset, so only the first call gives true.
  bool first_unkeyed_name() { return !std::exchange(unkeyed_name_, true); }

 private:
  std::set<ReadOnlyCause> told_;
  bool unkeyed_name_ = false;
};


// Where the keys of the table's rows come from.
std::string source_of_keys(const Document& document) {
  const Settings& settings = document.context().settings;
  const std::string& caption = settings.jbxx_basiccaption;
  const std::string element = caption.empty() ? "元素"_gbk : caption;
  // Must come before the next test, which would also accept this table and give it the general
  // explanation.
  if (document.kind.dbfisryjbxx && document.file.editpredbf.has_extension("del")) {
    return "本表的"_gbk + element + "连同其"_gbk + settings.jbxx_key + "是从"_gbk + element + "数据表中删除时移入的。"_gbk;
  }
  if (document.kind.dbfisryjbxx) {
    return element + "连同其"_gbk + settings.jbxx_key + "由菜单“设置定义->增加"_gbk + caption +
           "至某元素数据表中”加入本表。"_gbk;
  }
  if (!document.kind.dbfisryb) {
    return "本表不是"_gbk + element + "表，"_gbk + settings.jbxx_key + "只能随记录粘贴或追加至本表。"_gbk;
  }
  const std::string code = settings.jbxx_basicinput0 == kKeysAsCodes ? settings.jbxx_key : "名称代码"_gbk;
  // The hint on where to set the source is added only while no source is set.
  const std::string where = document.accessory.editfromdbf.empty()
                                ? "（来源记录集在右键菜单“设置源记录集及元素名称输入选项”中设置）"_gbk
                                : "";
  return "请在"_gbk + in_quotes(settings.jbxx_recordname) + "列键入"_gbk + code + "，所选"_gbk + element + "连同其"_gbk +
         settings.jbxx_key + "从来源记录集填入"_gbk + where + "。"_gbk;
}

// Expects the cause just found for the current cell, as the texts name that cell's column.
std::string why_not_typed(Document& document, ReadOnlyCause cause) {
  const Cell cell = document.current();
  const GridColumn& column = document.column(cell.column);
  const std::string named = in_quotes(column.name) + "列"_gbk;
  switch (cause) {
    case ReadOnlyCause::NoChanges:
      return "本数据表已设“禁止修改文件”（右键菜单“选项”），不能键入。"_gbk;
    case ReadOnlyCause::Key:
      return named + "不能键入。"_gbk + source_of_keys(document);
    case ReadOnlyCause::Computed:
      return named + "由公式计算，不能键入。"_gbk;
    case ReadOnlyCause::WriteProtected:
      return named + "已写保护，不能键入（CTRL+左键点击列标头可取消写保护）。"_gbk;
    case ReadOnlyCause::NotLastRecord:
      return "本数据表已设“只可修改最后一个记录”（右键菜单“选项”），此记录不能键入。"_gbk;
    case ReadOnlyCause::Locked:
      // The lock can be read without a test because read_only_cause gives Locked only for a column
      // that has one.
      return named + "在条件"_gbk + in_quotes(column.lock->condition) + "成立的记录上不能键入。"_gbk;
    case ReadOnlyCause::None:
    case ReadOnlyCause::NoCell:
      break;
  }
  return {};
}

}  // namespace

std::string in_quotes(std::string_view text) { return "“"_gbk + std::string(text) + "”"_gbk; }

bool is_write_protected(const Accessory& accessory, std::string_view field) {
  return contains(accessory.writeprotectfields, between_commas(field));
}

void set_write_protected(Document& document, std::string_view field, bool is_protected) {
  // Returning when nothing changes keeps a field from being listed twice and the document from
  // being marked as changed for no reason.
  if (is_write_protected(document.accessory, field) == is_protected) return;
  std::string& fields = document.accessory.writeprotectfields;
  // Each entry brings both its commas, so the list may read ",name,,qty,". Taking out ",name,"
  // leaves ",qty," intact.
  fields = is_protected ? fields + between_commas(field) : replace_all(fields, between_commas(field), "");
  document.set_changed();
  document.notify(&DocumentListener::columns_changed);
}

// Covers only what holds for the whole column; document options and locks, which can differ by
// record, are left to read_only_cause.
bool column_is_read_only(const Document& document, std::size_t column) {
  const GridColumn& own = document.column(column);
  return is_fixed(document, own) || is_key_column(document, own);
}

// The order decides which cause the user is told when several apply. The lock comes last because
// testing it may evaluate a formula over all shown rows. That test may also fill the lock's set,
// which is why the document is not const.
ReadOnlyCause read_only_cause(Document& document) {
  const Cell cell = document.current();
  if (cell.record == kNoRow || !document.column(cell.column).bound()) return ReadOnlyCause::NoCell;
  GridColumn& column = document.column(cell.column);
  if (document.has_option(EditOption::NoChanges)) return ReadOnlyCause::NoChanges;
  if (is_key_column(document, column)) return ReadOnlyCause::Key;
  if (column.computed) return ReadOnlyCause::Computed;
  if (is_write_protected(document.accessory, column.name)) return ReadOnlyCause::WriteProtected;
  // Last means last as displayed, so sorting or filtering the view can change which record it is.
  const bool is_last = document.current_row() + 1 == document.view().row_count();
  if (document.has_option(EditOption::OnlyLastRecord) && !is_last && !document.accessory.recordisjustadded) {
    return ReadOnlyCause::NotLastRecord;
  }
  // An edit that makes the condition hold must not lock the user out of correcting it.
  const bool locked = column.lock && !document.edit.pending && lock_holds(document, *column.lock, cell.record);
  return locked ? ReadOnlyCause::Locked : ReadOnlyCause::None;
}

// NoCell counts as read-only too, so true does not always mean that there is a cause to explain.
bool activetextisreadonlyornot(Document& document) { return read_only_cause(document) != ReadOnlyCause::None; }

void refuse_typing(Document& document) {
  const ReadOnlyCause cause = read_only_cause(document);
  if (cause == ReadOnlyCause::None || cause == ReadOnlyCause::NoCell) return;
  // Causes are counted per document and not per column: after a message about one locked column,
  // typing in another locked column stays silent.
  if (document.attachment<ToldCauses>().first_time(cause)) document.context().host.message(why_not_typed(document, cause));
}

void tell_of_unkeyed_name(Document& document, std::string_view name) {
  // Has a flag of its own, so this message and the one for ReadOnlyCause::Key do not use up each
  // other's turn.
  if (!document.attachment<ToldCauses>().first_unkeyed_name()) return;
  const Settings& settings = document.context().settings;
  document.context().host.message(in_quotes(trim(name)) + "作为"_gbk + settings.jbxx_recordname + "填入，本行的"_gbk +
                                  settings.jbxx_key + "未随之填入。"_gbk + source_of_keys(document));
}

void refresh_cell_lock(Document& document) {
  const Cell cell = document.current();
  std::optional<CellLock>& lock = document.column(cell.column).lock;
  if (!lock || cell.record == kNoRow) return;
  // Evaluates the record afresh instead of asking lock_holds, which would return the stored answer
  // from before the change.
  const std::optional<bool> holds = test_lock(document, *lock, cell.record);
  test_costly_lock(document, *lock);
  // Replaces just this record's entry, which spares a run over all shown rows. A condition that
  // fails locks the record, and the user is told below.
  if (lock->iifdynamic) lock->iifdynamic->set(cell.record, holds.value_or(true));
  if (!holds) {
    const std::string keys = lock->key_pair.empty() ? "" : " " + lock->key_pair;
    document.context().host.message("iif自动条件表达式:"_gbk + lock->condition + keys + "不合法"_gbk);
  }
}

// Runs the costly conditions ahead, so that editdbfgriddynamicfont finds their sets ready and need
// not start a long run for a single cell. Without the italics option the sets are filled when a
// cell is first tested.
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
  // Comes last, as the tests above need no evaluation. Unlike read_only_cause, it takes no account
  // of a pending edit.
  return column.lock && lock_holds(document, *column.lock, cell.record);
}

}  // namespace quarn
