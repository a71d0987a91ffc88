/*
 * Builds summaries of tables as text and passes them to the screen log. sumtalk first exports what
 * the editor shows into a separate Table, computes one kind of summary from it, and puts a heading
 * with the record count in front. The two commands for chosen tables ask for a file instead and
 * leave the computing to the functions they call.
 */
#include "ui/queries/summary_commands.h"

#include "editor/open_documents.h"
#include "editor/view_export.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "queries/deduction_summary.h"
#include "queries/quick_summary.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/shell.h"
#include "ui/definitions/expression_builder.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

Path ask_for_table(Shell& shell, std::string_view title) {
  shell.windows.minicomputepointer();
  return predirgetfile(shell.context, "数据表(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk, title);
}

// The expression list is kept in the document, so the next call starts from it. Closing the
// builder keeps the old list and gives no totals. A blank list is remembered too, but also gives
// no totals.
std::optional<std::string> totals_of_asked_list(Shell& shell, Document& document, const Table& records) {
  const AsCurrentEditor current(document);
  std::string& remembered = document.accessory.fieldexplistsumtalk;
  const BuilderResult built = jljtj(shell, {.mode = BuilderMode::FieldList, .text = remembered, .source = records});
  if (built.closed()) return std::nullopt;
  if (built.text != remembered) {
    remembered = built.text;
    document.set_changed();
  }
  return is_blank(remembered) ? std::nullopt : expression_totals(shell.engine, records, remembered);
}

// Marked columns are gathered one field at a time; in the other modes the records are listed as a
// whole under a row or visible-records label.
std::string value_lists(const Table& records, MarkMode marks) {
  if (marks != MarkMode::Columns)
    return (marks == MarkMode::Rows ? "行块"_gbk : "可见记录的"_gbk) + record_values(records);
  std::string text = "列块各字段汇集为:"_gbk + kCrLf;
  for (const Column& column : records.columns()) text += gather1fieldvalue(column);
  return text;
}

}  // namespace

void sumtalk(Shell& shell, Document& document, ViewSummary summary) {
  shell.windows.minicomputepointer();
  const MarkMode marks = document.marks.markroworcolumn;
  // A row mark counts if includerowblock agrees. A column mark counts except for expression
  // totals, so with columns marked, FieldTotals covers the block while ExpressionTotals covers the
  // visible records.
  const bool is_block = marks == MarkMode::Rows
                            ? includerowblock(document)
                            : marks == MarkMode::Columns && summary != ViewSummary::ExpressionTotals;
  const Table records = savetodbf(
      document, {.rows = ExportedRows::Shown,
                 .marked_only = is_block,
                 .hidden_columns = false,
                 .default_fields = summary == ViewSummary::Values ? DefaultFields::None : DefaultFields::All});

  std::optional<std::string> text;
  if (summary == ViewSummary::FieldTotals) text = field_totals(records);
  if (summary == ViewSummary::ExpressionTotals) text = totals_of_asked_list(shell, document, records);
  if (summary == ViewSummary::Values) text = value_lists(records, marks);
  // Empty when the expression list was closed or left blank; then no heading is added and
  // show_summary receives the empty value.
  if (text) {
    text->insert(0, "数据表:"_gbk + document.edited_file().text() + "  中"_gbk + (is_block ? "块"_gbk : "可见"_gbk) +
                        "记录的汇总,共"_gbk + std::to_string(records.row_count()) + "个记录"_gbk + kCrLf);
  }
  show_summary(shell.context, text);
}

void summarize_chosen_table(Shell& shell) {
  summarize_table_file(shell.context, ask_for_table(shell, "欲汇总数据表"_gbk));
}

void summarize_chosen_deductions(Shell& shell) {
  const Path file = ask_for_table(shell, "请输入应扣或应补数据表"_gbk);
  if (file.empty()) return;
  if (!file_exists(shell.context.files, file)) return show_message("文件"_gbk + file.text() + "不存在"_gbk);
  sumtalkdeduct(shell.context, TableStore::name_of(file));
}

}  // namespace quarn
