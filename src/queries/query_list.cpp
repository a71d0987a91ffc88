/*
 * Edits a query list in place and returns the index of the row to select next, with rows counted
 * from 0 and expected to exist.
 */
#include "queries/query_list.h"

#include <algorithm>

#include "core/text/set_references.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

QueryList::iterator at(QueryList& list, std::size_t row) { return list.begin() + static_cast<std::ptrdiff_t>(row); }

}  // namespace

std::size_t delete_query(QueryList& list, std::size_t row) {
  list.erase(at(list, row));
  if (list.empty()) list.emplace_back();
  // After row 2 of three is deleted, min(2, 1) selects the new last row; elsewhere the same index
  // now means the following row.
  return std::min(row, list.size() - 1);
}

std::size_t duplicate_query(QueryList& list, std::size_t row) {
  QuerySettings copy = list[row];
  copy.cx_btm = "复制:"_gbk + copy.cx_btm;
  list.insert(at(list, row + 1), std::move(copy));
  return row + 1;
}

std::size_t add_query(QueryList& list) {
  if (list.back() == QuerySettings{.cx_jlj = list.back().cx_jlj}) list.pop_back();
  list.emplace_back();
  return list.size() - 1;
}

std::size_t move_query(QueryList& list, std::size_t from, std::size_t to) {
  QuerySettings moved = std::move(list[from]);
  list.erase(at(list, from));
  // The target counts after the removal: moving 0 to 2 turns A, B, C into B, C, A.
  list.insert(at(list, to), std::move(moved));
  return to;
}

void default_to_visible_records(QuerySettings& query) {
  const std::string_view set = trim(query.cx_jlj);
  // A set such as "<<~x.P>>" is temporary and gets replaced too.
  const bool is_temporary = set.starts_with("<<~") && ends_with(set, ".p>>", Case::Ignore);
  if (set.empty() || is_temporary) query.cx_jlj = "<<" + visible_records_set_name() + ">>";
}

}  // namespace quarn
