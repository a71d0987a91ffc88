/*
 * Decides whether an editor may close, and can report extended fields that leave records or values
 * without a group. Closing first settles unsaved changes and then, unless the file is read-only,
 * runs the saved conditions flagged for it; either step can refuse. The group report is a separate
 * call that reads the stored table instead of the editor's rows, so changes show up in it only
 * once they are saved.
 */
#include "editops/closing.h"

#include "core/host.h"
#include "core/screen_log.h"
#include "core/tables/temp_names.h"
#include "editops/filters.h"
#include "editor/elements/element_saving.h"
#include "editor/input/saved_conditions.h"
#include "engine/analysis/usable_definitions.h"
#include "engine/record_sets.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// True means that closing may go on. Yes depends on the save succeeding, No gives the changes up,
// and Cancel refuses. For an element table with changed elements, No also abandons the changes in
// the other element tables.
bool settle_changes(Document& document, const AskFileName& ask_name) {
  if (!document.datachanged()) return true;
  const Answer answer = document.context().host.ask(
      {.text = "请示："_gbk + document.file.editpredbf.text() + "已经修改,是否存储该文件?"_gbk,
       .buttons = Buttons::YesNoCancel});
  if (answer == Answer::Yes) return save_changes(document, ask_name);
  if (answer == Answer::No && document.kind.dbfisryjbxx && document.edit.jbxxrychanged) {
    operatealljbxxexceptitself(document, OtherElementTables::Abandon);
  }
  return answer == Answer::No;
}

void show_records_meeting(Document& document, const SavedCondition& condition) {
  // The filter narrows the rows in view, so a filter already in force has to go first or it would
  // hide matching records.
  show_all_rows(document);
  filtercondi(document, condition.condition, FilterUse::Narrow, condition.key_pair);
  document.go_to_record(document.view().record_at(0));
}

Answer ask_about_matches(Context& context, const SavedCondition& condition, Row count) {
  const std::string found = "查找出"_gbk + std::to_string(count) + "个记录"_gbk;
  // Only conditions with matches are logged to the screen, but the question is asked for a count
  // of 0 as well.
  if (count > 0) {
    screendisp(context, "检测条件:"_gbk + std::string(trim(condition.note)) + ":" +
                            std::string(trim(condition.condition)) + kCrLf + found + kCrLf);
  }
  return context.host.ask({.text = "条件:"_gbk + condition_label(condition) + "\n" + found + "\n" +
                                   "是否继续条件过滤?"_gbk + "\n" + "取消后显示符合条件的记录"_gbk,
                           .buttons = Buttons::YesNoCancel});
}

// Yes goes on to the next condition, No ends the checks and lets the editor close, and Cancel
// shows the matches and refuses. With two conditions, No at the first returns true without running
// the second. Conditions not flagged for closing, or giving no count, are skipped.
bool check_conditions(Document& document) {
  for (const SavedCondition& condition : document.accessory.econdix) {
    const std::optional<Row> count = condition.check_on_close ? econdixmmss(document, condition) : std::nullopt;
    if (!count) continue;
    const Answer answer = ask_about_matches(document.context(), condition, *count);
    if (answer == Answer::Cancel) show_records_meeting(document, condition);
    if (answer != Answer::Yes) return answer == Answer::No;
  }
  return true;
}

// The field whose values [字段.field.group] groups; empty for [字段..group].
std::string grouped_field(std::string_view reference) { return std::string(split(reference, ".").at(1)); }

// The records of table that the extended field gives no value or, for a value grouping, the values in no group.
std::string ungrouped_set(const std::string& reference, const std::string& table) {
  // For table T, [字段.age.band] gives <<$<<T>>(!empty(age) and empty([字段.age.band])),age>>, while
  // [字段..band] gives <<T>>(empty([字段..band])).
  const std::string field = grouped_field(reference);
  if (field.empty()) return "<<" + table + ">>(empty(" + reference + "))";
  return "<<$<<" + table + ">>(!empty(" + field + ") and empty(" + reference + "))," + field + ">>";
}

std::string ungrouped_lines(Document& document, const std::vector<std::string>& references, const std::string& table) {
  const DocumentFile& file = document.file;
  // The sets are evaluated on the temporary table, but the printed expressions name the origin,
  // because the temporary table is removed before the user reads them. An editor opened from a
  // record set is named by that set's expression.
  const std::string origin = file.fileproperty.starts_with("<<") ? file.fileproperty : file.editpredbf.text();
  std::string lines;
  for (const std::string& reference : references) {
    const std::optional<Table> found = evaluate_record_set(document.engine(), ungrouped_set(reference, table));
    // A set that could not be evaluated is passed over just like an empty one.
    if (!found || found->row_count() == 0) continue;
    const std::string& what =
        grouped_field(reference).empty() ? "个记录未有对应的分组值<=测试表达式:"_gbk : "个值未被分组<=测试表达式:"_gbk;
    lines +=
        reference + ":发现"_gbk + std::to_string(found->row_count()) + what + ungrouped_set(reference, origin) + kCrLf;
  }
  return lines;
}

void report_groups(Document& document) {
  Context& context = document.context();
  const Table saved = context.tables.read(document.file.editpredbf, &document.file.editfp2);
  FieldNames fields;
  for (const Field& field : saved.fields()) fields.push_back(field.name);
  const std::vector<std::string> references = extractfz(document.engine().definitions(), context.host, fields);
  if (references.empty()) return;

  // Under the table's own name, a record set would read this editor's unsaved rows.
  const std::string copy = store_temp_table(context, saved, TempName::Unregistered);
  const std::string lines = ungrouped_lines(document, references, copy);
  // The copy can go only after ungrouped_lines has evaluated its sets against it.
  context.tables.remove(context.tables.locate(copy));
  const std::string& heading =
      lines.empty() ? "未发现需要维护的扩展字段"_gbk
                    : "建议需要维护的扩展字段，请点击“设置定义-->记录集/条件/扩展字段之定义编缉”进行查看并相应调整"_gbk;
  screendisp(context, heading + kCrLf + lines);
}

}  // namespace

bool confirm_closing(Document& document, const AskFileName& ask_name) {
  // Read before settle_changes, which may save the document, so the choice rests on the state at
  // the start. A refusal there skips the conditions.
  const bool read_only = document.file.fileisreadonly;
  return settle_changes(document, ask_name) && (read_only || check_conditions(document));
}

void report_groups_on_close(Document& document) {
  if (document.file.fileisreadonly || !document.has_option(EditOption::ReportGroupsOnClose)) return;
  Host& host = document.context().host;
  host.wait_message("正在检测扩展字段，结果显示到屏幕上，请稍候"_gbk);
  try {
    report_groups(document);
  } catch (const Error& error) {
    host.message(error.text());
  }
  host.wait_message("");
}

}  // namespace quarn
