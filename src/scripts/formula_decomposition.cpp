/*
 * Runs a script as a detection to collect the formulas that it assigns to each table, then lists
 * them by field. computed_tables gathers the key lines into ComputedTables, and decomposition_text
 * turns one of these into lines: each field name, followed by the parts of its formulas that name
 * a table between << and >>. That text can be turned into a list and back, and
 * export_decomposition passes its lines on as the output columns of a sorted total.
 */
#include "scripts/formula_decomposition.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/host.h"
#include "core/tables/table_access.h"
#include "core/text/lists.h"
#include "core/text/scanning.h"
#include "engine/failure.h"
#include "platform/text/gbk.h"
#include "queries/sorted_totals.h"
#include "scripts/editing/script_texts.h"
#include "scripts/script_runner.h"

namespace quarn {
namespace {

std::size_t index_of_table(std::vector<ComputedTable>& tables, const std::string& name) {
  const auto found = std::ranges::find(tables, name, &ComputedTable::name);
  // Taken before push_back, which may move the elements and invalidate found. For a new name it
  // equals the old size, which is where the new table lands.
  const std::size_t index = found - tables.begin();
  if (found == tables.end()) tables.push_back({name});
  return index;
}

// Stands for the records outside a formula's range, written in the type of the field so that both
// branches of the iif agree.
std::string_view empty_value_text(ValueType type) {
  switch (type) {
    case ValueType::Text:
      return "space(1)";
    case ValueType::Number:
      return "0";
    case ValueType::Date:
      return "{  / /}";
    case ValueType::DateTime:
      return "{  / / : :}";
    default:
      return ".f.";
  }
}

// What the formula adds to field; nothing when it assigns another.
std::optional<std::string> contribution(const RangedFormula& item, const Field& field) {
  std::string_view expression = item.formula;
  // The "=" belongs to the prefix, so that a formula for qty2 is not taken for one of qty.
  if (!begins_with(expression, field.name + "=", Case::Ignore)) return std::nullopt;
  expression.remove_prefix(field.name.size() + 1);
  if (!item.range.empty())
    return "iif(" + item.range + "," + std::string(expression) + "," +
           std::string(empty_value_text(field.value_type())) + ")";
  if (begins_with(expression, field.name + "+", Case::Ignore))
    return std::string(expression.substr(field.name.size() + 1));
  // The minus stays as a sign: for qty, "qty=qty-<<out>>.n" gives "-<<out>>.n", while
  // "qty=qty+<<in>>.n" has given "<<in>>.n" one step earlier.
  if (begins_with(expression, field.name + "-", Case::Ignore)) return std::string(expression.substr(field.name.size()));
  return std::string(expression);
}

// The stems of the tables that expression names, fit for a field name.
std::string source_stems(std::string_view expression) {
  std::vector<std::string_view> before_closings = split(expression, ">>");
  // The piece behind the last ">>" closes no name. decomposition_text passes only expressions that
  // contain a ">>", so at least one piece remains.
  before_closings.pop_back();
  std::string stems;
  for (const std::string_view text : before_closings) {
    // The last "<<" is the one nearest to the closing, so an earlier one that was never closed is
    // passed over.
    const std::size_t opening = find_last_text(text, "<<");
    if (opening != kNotFound) stems += Path::from_text(trim(text.substr(opening + 2))).stem();
  }
  constexpr std::string_view kUnfit = "-+)(&^%$#@!}{[];'.,`|~";
  for (std::size_t at = find_any(stems, kUnfit); at != kNotFound; at = find_any(stems, kUnfit, at + 1)) stems[at] = '_';
  return stems;
}

std::string joined_lines(std::string_view text) {
  std::vector<std::string> lines;
  for (const std::string_view line : split_lines(text)) {
    if (!is_blank(line)) lines.emplace_back(line);
  }
  return join(lines, ",");
}

}  // namespace

std::optional<std::vector<ComputedTable>> computed_tables(Engine& engine, std::string_view script) {
  const std::string& table_key = "数据表名称="_gbk;
  const std::string& range_key = "计算范围="_gbk;
  const std::string prefixes[] = {table_key, range_key, "计算公式="_gbk, "公式列表="_gbk};
  std::vector<ComputedTable> tables;
  std::optional<std::size_t> current;
  std::string range;
  // Each line is taken as the detection finds it, so that Escape can stop the whole.
  const auto take = [&](std::string_view line) {
    const std::string_view value = value_behind_key(line, "=");
    if (line.starts_with(table_key)) {
      current = index_of_table(tables, justfulldbfname(engine.context(), value));
      // Without this, a statement that has no range line would inherit the range of the one before
      // it.
      range.clear();
    } else if (line.starts_with(range_key)) {
      // Holds for the formulas that follow, so the range line has to come before the formula line,
      // as it does in the key list of a CalculationStatement.
      range = trim(value);
    } else if (current) {
      // Formulas that come before the first table line belong to no table and are dropped.
      for (const std::string& item : strtodim(value))
        tables[*current].dbfformula.push_back({std::string(trim(item)), range});
    }
  };
  if (!mpr_doprogram(engine, script, prefixes, take)) return std::nullopt;
  if (tables.empty()) tables.emplace_back();
  return tables;
}

std::string decomposition_text(Engine& engine, const ComputedTable& table) {
  if (table.dbfformula.empty()) {
    engine.report("无公式,不能解析"_gbk);
    return {};
  }
  const auto readable = checkdbfeditform(engine.context(), table.name, {.extent = TableExtent::StructureOnly});
  if (!readable) {
    engine.report("无法打开数据表"_gbk + table.name);
    return {};
  }
  std::string text;
  // Runs on across the fields, so that two parts with the same stems still get different names,
  // such as __其中001_in and __其中002_in.
  int count = 0;
  for (const Field& field : readable->table.fields()) {
    text += field.name + kCrLf;
    for (const RangedFormula& item : table.dbfformula) {
      const std::optional<std::string> expression = contribution(item, field);
      // A formula without ">>", such as "qty=0", names no table and so shows no contribution of a
      // record set.
      if (!expression || !contains(*expression, ">>")) continue;
      text += "__其中"_gbk + fmt::format("{:03}_", ++count) + source_stems(*expression) + "=" + *expression + kCrLf;
    }
  }
  return text;
}

std::string decomposition_as_list(std::string_view lines) {
  const std::string list = joined_lines(lines);
  return list.empty() ? std::string(lines) : list;
}

std::string decomposition_as_lines(std::string_view list) { return seperatetextwith(list, kCrLf, ","); }

bool export_decomposition(Engine& engine, const ComputedTable& table, std::string_view text, const Path& output) {
  const SortedTotals request{
      .record_set = "<<" + table.name + ">>", .output_list = joined_lines(text), .output = output.text()};
  if (request.output_list.empty()) return false;
  // A missing result counts as not written, so the message appears only after sorttotalsjk has
  // returned true.
  const bool written = result_of(engine, [&] { return sorttotalsjk(engine, request); }).value_or(false);
  if (written) engine.context().host.message("已形成文件"_gbk + output.text());
  return written;
}

}  // namespace quarn
