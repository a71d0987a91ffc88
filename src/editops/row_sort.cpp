/*
 * Turns a sort list into a new row order and stores both in the document. sort_request offers the
 * stored list to the builder, sorteditdbf takes the answer, and new_order chooses between the
 * records' own order, a sort of everything and a sort of the admitted records only. The document
 * gets a new order only if one could be computed, but is marked as changed in either case.
 */
#include "editops/row_sort.h"

#include <algorithm>

#include "core/host.h"
#include "editor/formulas/view_evaluation.h"
#include "editor/open_documents.h"
#include "engine/analysis/record_number.h"
#include "engine/expression_list.h"
#include "engine/table_union.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::string_view kRowNumberField = "_ROWNUMBER";

std::optional<Rows> sorted_records(Document& document, std::string_view list) {
  const AsCurrentEditor as_current(document);
  Table records = document.table();
  const std::string rewritten = reploutsidejlh(list, kRowNumberField);
  // The column is put into the local table, and only when the rewriting has changed the list, so
  // other sorts do not pay for it.
  if (rewritten != list) put_column(records, row_number_table(document).column(0).renamed(kRowNumberField));
  return order_by_list(document.engine(), records, rewritten);
}

// The records that the filter admits, as sorted has them, where the lowest of them stands; the others around them.
Rows with_admitted_sorted(const RowView& view, const Rows& sorted) {
  const auto hidden = [&](Row record) { return view.filter().hidden.contains(record); };
  const Rows& order = view.order();
  // Lowest by record number, not by its place in the present order.
  Row lowest = 0;
  while (hidden(lowest)) ++lowest;
  const auto place = std::ranges::find(order, lowest);

  // Three runs: hidden records that stood before place, the admitted ones as sorted, then the
  // other hidden ones. With the order 0 1 2 3 4, records 0 and 3 hidden and sorted as 4 3 2 1 0,
  // the lowest admitted record is 1 and the result is 0 4 2 1 3. Each record appears once, so the
  // order stays complete.
  Rows result;
  result.reserve(order.size());
  std::copy_if(order.begin(), place, std::back_inserter(result), hidden);
  std::ranges::remove_copy_if(sorted, std::back_inserter(result), hidden);
  std::copy_if(place, order.end(), std::back_inserter(result), hidden);
  return result;
}

std::optional<Rows> new_order(Document& document, std::string_view list) {
  // Comes before the look at the filter, so cancelling a sort restores the order of hidden records
  // too.
  if (is_blank(list)) return document.table().all_rows();
  std::optional<Rows> sorted = sorted_records(document, list);
  const FilterForm form = document.view().filter().form;
  const bool shown_rows_only = form == FilterForm::Condition || form == FilterForm::TreeSelection;
  if (sorted && shown_rows_only) return with_admitted_sorted(document.view(), *sorted);
  return sorted;
}

}  // namespace

std::optional<BuilderRequest> sort_request(const Document& document) {
  if (document.view().filter().grouping) {
    document.context().host.message("在检查重复记录状态下不允许排序,可以通过显示全部记录退出"_gbk);
    return std::nullopt;
  }
  return BuilderRequest{
      .mode = BuilderMode::FieldList,
      .text = document.accessory.sortexpression,
      .source = document.table(),
      .caption =
          "格式:表达式1[/D][/B][/C],表达式2[/D][/B][/C],....选项说明:/D为逆序排列,/B为笔划排序,/C为忽略大小写，输入为空时取消排序"_gbk,
      .sort_options = true};
}

void sorteditdbf(Document& document, const BuilderResult& answer) {
  const std::string list = answer.has_text() ? answer.text : "";
  // Stored before the sort is tried, so a list that fails is offered again for correction. A
  // closed builder leaves the stored list as it was.
  if (!answer.closed()) document.accessory.sortexpression = list;
  if (std::optional<Rows> order = new_order(document, list)) document.set_order(std::move(*order));
  document.set_changed();
}

}  // namespace quarn
