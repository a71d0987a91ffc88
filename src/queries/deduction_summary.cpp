/*
 * Summarises tables as text for the screen log. sumtalkdeduct opens each listed file and shows
 * what sumdeduct0 returns for it. That function chooses the form by the table's columns: one line
 * for each processing pass where the columns of a pass record are there, otherwise one line for
 * each field. A warning about empty keys may follow either form.
 */
#include "queries/deduction_summary.h"

#include <algorithm>

#include "core/screen_log.h"
#include "core/settings/settings.h"
#include "core/tables/table_access.h"
#include "core/text/display_text.h"
#include "platform/table/conversion.h"
#include "platform/table/totals.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/column_summary.h"
#include "queries/output/list_groups.h"

namespace quarn {
namespace {

bool records_passes(const Table& table) {
  // The name is looked up first, so that column is asked just for fields that exist. The three
  // amounts must be numeric because pass_line adds them up.
  const auto has_numbers = [&](const std::string& name) { return table.find(name) && is_numeric(table.column(name)); };
  return std::ranges::all_of(std::array{"应处理额"_gbk, "实际处理额"_gbk, "余额"_gbk}, has_numbers) &&
         table.find("处理号"_gbk) && table.find("处理数据表"_gbk);
}

std::string field_lines(const Table& table) {
  const Rows rows = table.all_rows();
  std::string text;
  for (const Column& column : table.columns()) {
    // What counts as filled depends on the column: the label speaks of values other than zero for
    // numbers and of values that are not empty for the rest. A total is given for numbers alone.
    const std::string filled = std::to_string(count_filled(column, rows));
    text += "[" + column.field().name;
    text += is_numeric(column) ? "]非零值个数"_gbk + filled + "汇总额:"_gbk + sum_text(column, rows)
                               : "]非空值个数"_gbk + filled;
    text += kCrLf;
  }
  return text;
}

// rows must not be empty, since the pass number and the target table are read from its first
// record. They stand for the whole pass.
std::string pass_line(const Table& table, std::span<const Row> rows) {
  const auto sum = [&](std::string_view field) { return sum_text(table.column(field), rows); };
  const auto count = [&](std::string_view field) { return std::to_string(count_filled(table.column(field), rows)); };
  std::string line = "[处理号]"_gbk + e_s(table.value(rows.front(), "处理号"_gbk));
  line += " [应处理额]"_gbk + sum("应处理额"_gbk) + " [应处理个数]"_gbk + count("应处理额"_gbk);
  line += " [实际处理额]"_gbk + sum("实际处理额"_gbk) + " [实际处理个数]"_gbk + count("实际处理额"_gbk);
  line += " [余额]"_gbk + sum("余额"_gbk) + " [余额个数]"_gbk + count("余额"_gbk);
  return line + " [处理目的表]"_gbk + e_s2(table.value(rows.front(), "处理数据表"_gbk)) + kCrLf;
}

std::string pass_lines(const Table& table) {
  const Column& numbers = table.column("处理号"_gbk);
  const Groups passes = group_runs({&numbers, 1}, table.all_rows());
  const GroupMembers members(passes);
  std::string text;
  // Declared outside the loop because the rows of the last pass are needed after it.
  std::span<const Row> rows;
  for (std::size_t pass = 0; pass < passes.count(); ++pass) {
    rows = members.of(pass);
    text += pass_line(table, rows);
  }
  // The balance of the last pass alone decides whether the work is finished; balances of earlier
  // passes do not count here.
  if (column_total(table.column("余额"_gbk), rows).is_zero()) return text + "处理完毕"_gbk + kCrLf;
  // A total other than zero means that the last pass has a record, so front is valid. The number
  // is converted first, as records_passes does not require that column to be numeric. After pass
  // 3, the text names 4.
  const Decimal next_pass = convert_value(numbers.value(rows.front()), ValueType::Number).number() + 1;
  return text + "余额的待补扣处理号为"_gbk + next_pass.text() + kCrLf;
}

// A table without the key column gets no warning, and neither does one whose keys are all filled.
// With 10 records and 7 filled keys, it reports 3.
std::string empty_keys_warning(const Table& table, std::string_view key) {
  if (!table.find(key)) return "";
  const std::size_t empty = table.row_count() - count_filled(table.column(key), table.all_rows());
  if (empty == 0) return "";
  return "************!!!!!!注意!!!!!!!***********"_gbk + kCrLf + "该数据表中主键值为空值的记录有"_gbk +
         std::to_string(empty) + "个"_gbk + kCrLf + "******************************" + kCrLf + kCrLf;
}

}  // namespace

std::string sumdeduct0(const Context& context, const Table& table, std::string_view name) {
  const std::string heading = std::string(name) + kCrLf;
  const std::string summary = records_passes(table) ? "汇总应补(扣)数据表:"_gbk + heading + pass_lines(table)
                                                    : "汇总数据表:"_gbk + heading + field_lines(table);
  return summary + empty_keys_warning(table, context.settings.jbxx_key);
}

void sumtalkdeduct(Context& context, std::string_view files) {
  for (const std::string_view file : split_lines(files)) {
    if (is_blank(file)) continue;
    const auto readable = checkdbfeditform(context, file, {.snapshot_rows = SnapshotRows::All});
    // A file that cannot be read gets a line of its own, and the loop goes on with the next.
    screendisp(context, readable ? sumdeduct0(context, readable->table, file)
                                 : "文件:"_gbk + std::string(file) + "无法被汇总"_gbk + kCrLf);
  }
}

}  // namespace quarn
