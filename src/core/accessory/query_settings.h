// The settings of one query over a single record set.
#pragma once

#include <string>

namespace quarn {

// The numbers are those that files and scripts hold; 0 means that nothing has been chosen.
struct QuerySettings {
  std::string cx_btm;     // title
  std::string cx_jlj;     // record set
  int cx_pagenumber = 0;  // output style: 1 cross table, 2 card listing

  // For a cross table.
  std::string cx_btfzzd;  // column group fields
  std::string cx_bjfzzd;  // row group fields
  std::string cx_bthjzd;  // fields totalled in the body
  int cx_dybym = 0;       // 1: row groups in order of first appearance, plus 2: no count column

  // For a card listing.
  std::string cx_fzhzzd;  // group fields
  std::string cx_sczd;    // output fields
  std::string cx_hjzd;    // total fields
  int cx_mhjls = 0;       // records per line
  int cx_fzscxpx = 0;     // groups: 1 runs of equal values, 2 in order of first appearance, 3 sorted
  int cx_dyfs = 0;        // print mode, 1 to 8

  std::string cx_scwjm;  // output file

  friend bool operator==(const QuerySettings&, const QuerySettings&) = default;
};

inline constexpr int kQuerySettingCount = 14;

// Calls visit with each setting, a std::string or an int, in the order in which files hold them.
template <typename Query, typename Visit>
void for_each_query_setting(Query& query, Visit visit) {
  const auto visit_each = [&](auto&... settings) { (visit(settings), ...); };
  visit_each(query.cx_btm, query.cx_jlj, query.cx_pagenumber, query.cx_btfzzd, query.cx_bjfzzd, query.cx_bthjzd,
             query.cx_dybym, query.cx_fzhzzd, query.cx_sczd, query.cx_hjzd, query.cx_mhjls, query.cx_fzscxpx,
             query.cx_dyfs, query.cx_scwjm);
}

}  // namespace quarn
