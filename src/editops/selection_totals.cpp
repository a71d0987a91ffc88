/*
 * Adds up, counts and lists the marked cells. Both entry points return early when no row is shown,
 * gather the cells once in SelectedCells and let sum_of decide between a sum and a plain count.
 * sumeditdbf makes one line and sends it to the listeners as the caption; selection_report only
 * returns its longer text, with the value lists behind the totals.
 */
#include "editops/selection_totals.h"

#include <algorithm>
#include <unordered_set>

#include "core/text/display_text.h"
#include "editops/marks/marking.h"
#include "platform/table/totals.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// rows_are_marked picks the wording of the texts. The number of records could not do so, since
// marked rows may happen to be all the rows shown.
struct SelectedCells {
  bool rows_are_marked = false;
  Rows records;
  std::vector<Column> columns;
  std::vector<Column> numbers;  // the numeric ones among those
};

SelectedCells selected_cells(const Document& document) {
  const Marks& marks = document.marks;
  SelectedCells cells;
  // Under a Rows mark includerowblock decides, otherwise the presence of a block. Whole marked
  // columns without a block therefore take all shown rows.
  cells.rows_are_marked = marks.markroworcolumn == MarkMode::Rows ? includerowblock(document) : marks.has_block();
  cells.records = cells.rows_are_marked ? marked_shown_records(document) : document.view().shown();
  for (const std::size_t position : marked_bound_columns(document)) {
    const GridColumn& column = document.column(position);
    const Column& values = document.table().column(column.field);
    cells.columns.push_back(values);
    // Non-numeric columns stay in columns for the lists but take no part in the sum.
    if (values.field().value_type() == ValueType::Number) cells.numbers.push_back(values);
  }
  return cells;
}

std::optional<MarkedSum> sum_of(const SelectedCells& cells) {
  // Also keeps the division below from having zero records as its divisor.
  if (cells.numbers.empty() || cells.records.empty()) return std::nullopt;
  Decimal sum;
  for (const Column& numbers : cells.numbers) sum += column_total(numbers, cells.records);
  // The average is per row and not per cell: two columns with the rows 1, 2 and 3, 4 give the sum
  // 10 and, over 2 records, the average 5.
  return MarkedSum{sum.text(), (sum / static_cast<std::int64_t>(cells.records.size())).text()};
}

std::string count_text(const SelectedCells& cells) { return std::to_string(cells.records.size()); }

std::string summed_range_text(const SelectedCells& cells) {
  const std::string range = cells.rows_are_marked ? "所选块"_gbk : "可见记录"_gbk;
  return "合计"_gbk + range + "区域"_gbk + count_text(cells) + "个记录"_gbk;
}

std::string sum_report(const SelectedCells& cells, const MarkedSum& sum) {
  std::vector<std::string> names;
  for (const Column& numbers : cells.numbers) names.push_back(numbers.field().name);
  return summed_range_text(cells) + "\n" + "字段:"_gbk + join(names, ",") + "\n" + "合计数值:"_gbk + sum.sum + "\n" +
         "平均值为:"_gbk + sum.average;
}

std::string count_report(const SelectedCells& cells, const std::optional<Column>& values) {
  const std::string rows = (cells.rows_are_marked ? "所选记录个数："_gbk : "可见记录个数"_gbk) + count_text(cells);
  // Without a bound column there are no values to count, so the number of rows is the whole
  // report.
  if (!values) return rows;
  const auto filled = std::ranges::count_if(cells.records, [&](Row record) { return !values->value(record).empty(); });
  return rows + "\n[" + values->field().name + "]非空值个数:"_gbk + std::to_string(filled);
}

// Goes down each column before the next: the rows 1, 2 and 3, 4 give 1,3,2,4, where value_lists
// joins them by row as 1,2,3,4.
std::string values_by_column(const SelectedCells& cells) {
  std::vector<std::string> values;
  for (const Column& column : cells.columns) {
    for (const Row record : cells.records) values.push_back(e_s(column.value(record)));
  }
  return join(values, ",");
}

std::string value_lists(const SelectedCells& cells) {
  std::vector<std::string> all_rows;
  std::vector<std::string> distinct_rows;
  // Holds rows joined by a control character instead of a comma. The rows "a,b" | "c" and "a" |
  // "b,c" both read a,b,c in the list but count as two distinct ones, which stay in the order of
  // their first appearance.
  std::unordered_set<std::string> seen;
  // Sized once and overwritten for each record; transform writes through begin() and needs the
  // elements to exist.
  std::vector<std::string> values(cells.columns.size());
  for (const Row record : cells.records) {
    std::ranges::transform(cells.columns, values.begin(),
                           [&](const Column& column) { return e_s(column.value(record)); });
    all_rows.push_back(join(values, ","));
    // A comma within a value must not make two rows look alike.
    if (seen.insert(join(values, "\x01")).second) distinct_rows.push_back(all_rows.back());
  }
  const std::string distinct = "\n" + "汇集值唯一值共"_gbk + std::to_string(distinct_rows.size()) +
                               "个，列表如下:"_gbk + join(distinct_rows, ",") + "\n\n";
  // With one column, reading by row or by column gives the same list, so it is shown once.
  if (cells.columns.size() == 1) return distinct + "汇集值列表如下:"_gbk + "\n" + join(all_rows, ",");
  return distinct + "结构样式（先横再竖）汇集值列表如下:"_gbk + "\n" + join(all_rows, ",") + "\n\n" +
         "序列样式（先竖再横）汇集值列表如下:"_gbk + "\n" + values_by_column(cells);
}

}  // namespace

SelectionSummary sumeditdbf(Document& document) {
  // Returns before the notification, so the caption stays as it is.
  if (document.view().row_count() == 0) return {};
  const SelectedCells cells = selected_cells(document);
  SelectionSummary summary{.sumnumber = sum_of(cells)};
  if (const auto& sum = summary.sumnumber) {
    summary.text = summed_range_text(cells) + "," + "合计数值:"_gbk + sum->sum + "平均值为:"_gbk + sum->average;
  } else {
    summary.text = (cells.rows_are_marked ? "所选涉及"_gbk : "可见共"_gbk) + count_text(cells) + "个记录"_gbk;
  }
  document.notify(&DocumentListener::caption_replaced, summary.text);
  return summary;
}

std::string selection_report(const Document& document, std::size_t column) {
  if (document.view().row_count() == 0) return {};
  SelectedCells cells = selected_cells(document);
  std::optional<Column> given;
  // An unbound column has no values, and given then stays empty.
  if (document.column(column).bound()) given = document.table().column(document.column(column).field);
  const std::optional<MarkedSum> sum = sum_of(cells);
  const std::string totals = sum ? sum_report(cells, *sum) : count_report(cells, given);
  // Without marked columns the given one alone is listed. It is added after the totals are made,
  // so it changes the lists only, and a numeric one is still counted and not summed.
  if (cells.columns.empty() && given) cells.columns.push_back(*given);
  return cells.columns.empty() ? totals : totals + value_lists(cells);
}

}  // namespace quarn
