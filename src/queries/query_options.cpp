#include "queries/query_options.h"

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr int kDefaultRecordsPerLine = 3;

template <typename Choice>
Choice choice_of(int number, Choice first, Choice last) {
  const bool known = number >= static_cast<int>(first) && number <= static_cast<int>(last);
  return known ? static_cast<Choice>(number) : first;
}

std::string bracketed(std::string_view text) { return "[" + std::string(trim(text)) + "]"; }
std::string constant(std::string_view name) { return "\x01" + std::string(name); }
std::string yes_or_no(bool yes) { return constant(yes ? "是"_gbk : "否"_gbk); }

std::string print_mode_constant(const QuerySettings& query) {
  if (query.cx_dyfs == 0) return constant("0");
  if (print_mode(query) == PrintMode::FilePerGroup) return constant("形成分组值文件"_gbk);
  return constant(print_mode_captions()[static_cast<std::size_t>(print_mode(query)) - 1]);
}

std::string grouping_constant(GroupingOrder order) {
  const std::string names[] = {"0", "自然分组"_gbk, "压缩分组"_gbk, "重排分组"_gbk};
  return constant(names[static_cast<int>(order)]);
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
  return output_style(query) == OutputStyle::CardListing && print_mode(query) == PrintMode::FilePerGroup;
}

std::vector<std::string> print_mode_captions() {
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

std::string query_statement_values(const QuerySettings& query) {
  const std::string items[] = {
      constant(""),
      bracketed(query.cx_btm),
      bracketed(query.cx_jlj),
      constant(output_style(query) == OutputStyle::CrossTable ? "表式汇总"_gbk : "清单式输出"_gbk),
      bracketed(query.cx_btfzzd),
      bracketed(query.cx_bjfzzd),
      bracketed(query.cx_bthjzd),
      yes_or_no(query.cx_dybym & kRowsInFirstAppearance),
      yes_or_no(query.cx_dybym & kNoCountColumn),
      bracketed(query.cx_fzhzzd),
      bracketed(query.cx_sczd),
      bracketed(query.cx_hjzd),
      std::to_string(query.cx_mhjls),
      grouping_constant(grouping_order(query)),
      print_mode_constant(query),
      bracketed(query.cx_scwjm),
  };
  std::string values;
  for (const std::string& item : items) values += item + '\0';
  return values;
}

}  // namespace quarn
