/*
 * Reads the stored numbers of a query as choices through one range check, which with_defaults uses
 * to write valid numbers back.
 */
#include "queries/query_options.h"

#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr int kDefaultRecordsPerLine = 3;

// Depends on the choices being numbered without gaps from first to last. For the print modes 1 to
// 8, both 0 and 9 give Continuous.
template <typename Choice>
Choice choice_of(int number, Choice first, Choice last) {
  const bool known = number >= static_cast<int>(first) && number <= static_cast<int>(last);
  return known ? static_cast<Choice>(number) : first;
}

}  // namespace

OutputStyle output_style(const QuerySettings& query) {
  return choice_of(query.cx_pagenumber, OutputStyle::CrossTable, OutputStyle::CardListing);
}

GroupingOrder grouping_order(const QuerySettings& query) {
  return choice_of(query.cx_fzscxpx, GroupingOrder::Unset, GroupingOrder::Sorted);
}

PrintMode print_mode(const QuerySettings& query) {
  return choice_of(query.cx_dyfs, PrintMode::Continuous, PrintMode::Outline);
}

bool writes_folder(const QuerySettings& query) {
  // FilePerGroup has no effect on a cross table, so the style is checked as well.
  return output_style(query) == OutputStyle::CardListing && print_mode(query) == PrintMode::FilePerGroup;
}

std::vector<std::string> print_mode_captions() {
  // Kept in the order of PrintMode: the caption at index 0 belongs to mode 1.
  return {"不分页打印"_gbk,     "按分组名称分页打印"_gbk, "形成分组值的文件"_gbk, "标签式连续打印"_gbk,
          "标签式分页打印"_gbk, "列表打印"_gbk,           "系统数据格式"_gbk,     "多级分组编号"_gbk};
}

QuerySettings with_defaults(QuerySettings query) {
  query.cx_pagenumber = static_cast<int>(output_style(query));
  query.cx_fzscxpx = static_cast<int>(grouping_order(query));
  query.cx_dyfs = static_cast<int>(print_mode(query));
  if (query.cx_mhjls == 0) query.cx_mhjls = kDefaultRecordsPerLine;
  return query;
}

}  // namespace quarn
