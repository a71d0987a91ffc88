/*
 * Builds summary texts from tables and columns, and shows them in the screen log. Totals are put
 * together from one labelled piece for each column, whether it is a stored field or a computed
 * expression, while the listings join the values themselves. show_summary is the common way out
 * and turns a missing summary into a message; summarize_table_file reads a table, puts a heading
 * before its field totals and ends there too.
 */
#include "queries/quick_summary.h"

#include "core/context.h"
#include "core/host.h"
#include "core/screen_log.h"
#include "core/tables/table_access.h"
#include "core/text/display_text.h"
#include "engine/failure.h"
#include "engine/lists/list_items.h"
#include "platform/files/file_system.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/column_summary.h"

namespace quarn {
namespace {

std::string labelled_total(const std::string& label, const Column& column) {
  const Rows rows = rows_up_to(column.size());
  const std::string filled = std::to_string(count_filled(column, rows));
  // Columns that are not numeric have no sum, so their piece ends with the count.
  if (!is_numeric(column)) return "[" + label + "]" + "非空值个数:"_gbk + filled + "  ";
  return "[" + label + "]" + "(非零个数"_gbk + filled + "):" + sum_text(column, rows) + "  ";
}

}  // namespace

std::string field_totals(const Table& table) {
  std::string text;
  for (const Column& column : table.columns()) text += labelled_total(column.field().name, column);
  return text;
}

std::optional<std::string> expression_totals(Engine& engine, const Table& table, std::string_view list) {
  return result_of(engine, [&] {
    const ComputedList computed = compute_list(engine, table, list);
    std::string text;
    // The results are looked up in computed.table, not in the table that was passed in.
    for (const ListItem& item : computed.items) text += labelled_total(item.text, computed.table.column(item.column));
    return text;
  });
}

std::string record_values(const Table& table) {
  std::vector<std::string> cells;
  // The cells hold the field names first and are then overwritten for each record, so their number
  // stays that of the columns.
  for (const Column& column : table.columns()) cells.push_back(column.field().name);
  std::string text = "字段列表["_gbk + join(cells, ",") + "]汇集为"_gbk + kCrLf;
  for (Row row = 0; row < table.row_count(); ++row) {
    for (std::size_t column = 0; column < cells.size(); ++column) cells[column] = e_s(table.value(row, column));
    text += join(cells, ",") + kCrLf;
  }
  return text;
}

std::string gather1fieldvalue(const Column& column) {
  std::vector<std::string> values;
  for (Row row = 0; row < column.size(); ++row) values.push_back(e_s(column.value(row)));
  return "[" + column.field().name + "]汇集为:"_gbk + join(values, ",") + kCrLf;
}

void show_summary(Context& context, const std::optional<std::string>& summary) {
  if (!summary) return context.host.message("无此数据表或记录集或未确定欲汇总的字段表达式"_gbk);
  screendisp(context, *summary + kCrLf);
  context.host.message("汇总结果已显示于背景屏幕上"_gbk);
}

void summarize_table_file(Context& context, const Path& file) {
  // An empty path is not looked up; it ends in the same message as a file that does not exist.
  const std::optional<FileInfo> info = file.empty() ? std::nullopt : context.files.info(file);
  if (!info) return show_summary(context, std::nullopt);
  try {
    const Table table =
        read_table_or_snapshot(context, TableStore::name_of(file), {.snapshot_rows = SnapshotRows::All}).table;
    // Spaces within the modification time become "-", which keeps it in one piece.
    const std::string heading = "数据表:"_gbk + file.text() + "  中可见记录的汇总,共"_gbk +
                                std::to_string(table.row_count()) + "个记录。最后修改时间:"_gbk +
                                replace_all(info->modified.text(), " ", "-");
    show_summary(context, heading + kCrLf + field_totals(table));
  } catch (const Error& error) {
    // An Error while reading or summing up is shown to the user here and does not reach the
    // caller.
    context.host.message(error.text());
  }
}

}  // namespace quarn
