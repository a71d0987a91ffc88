/*
 * Edits a value grouping through shown_, a list of positions among its entries, so that rows can
 * be sorted or hidden while the entries stay in place. The constructor collects the values of the
 * base table, adds the unknown ones as entries without a flag, and sorts the rows by flag.
 * replace_flag and take_flags sort again; set_flag does not. Added values alone do not set
 * changed_.
 */
#include "definitions/manager/value_grouping_draft.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/extended_fields.h"
#include "platform/table/groups.h"
#include "platform/text/chars.h"
#include "platform/text/collation.h"

namespace quarn {
namespace {

bool in_pinyin_order(std::string_view a, std::string_view b) { return compare_text(a, b, Collation::Pinyin) < 0; }

}  // namespace

// Trimming follows the cut, since a cut at the size limit can leave blanks at the end.
std::string stored_group_flag(std::string_view flag) { return std::string(trim_right(cut(flag, kMaxGroupFlagSize))); }

ValueGroupingDraft::ValueGroupingDraft(ValueGrouping grouping, const Table& base) : grouping_(std::move(grouping)) {
  if (base.find(grouping_.field)) {
    show_values_of(base);
  } else {
    shown_.resize(grouping_.entries.size());
    std::iota(shown_.begin(), shown_.end(), 0);
  }
  order_by_flag();
}

void ValueGroupingDraft::show_values_of(const Table& base) {
  std::vector<ValueGrouping::Entry>& entries = grouping_.entries;
  std::unordered_map<std::string, std::size_t> position_of;
  for (std::size_t position = 0; position < entries.size(); ++position) {
    // Of entries with the same value, the first keeps the place.
    position_of.try_emplace(entries[position].value, position);
  }

  const Column values = altertablefieldc(base.column(grouping_.field));
  // A set, because cells that agree after cutting and trimming share one entry; it also restores
  // the order of the entries.
  std::set<std::size_t> shown;
  for (const Row row : group_rows_sorted({&values, 1}, base.undeleted_rows(), Collation::Pinyin).first_rows) {
    const std::string value(trim_right(cut(values.cell(row), kMaxGroupedValueSize)));
    // The position offered is the one that push_back fills next: with 5 entries, a new value gets
    // position 5.
    const auto [known, is_new] = position_of.try_emplace(value, entries.size());
    if (is_new) entries.push_back({value, ""});
    shown.insert(known->second);
  }
  shown_.assign(shown.begin(), shown.end());
}

void ValueGroupingDraft::order_by_flag() {
  std::ranges::stable_sort(shown_, in_pinyin_order, [this](std::size_t position) -> std::string_view {
    return grouping_.entries[position].flag;
  });
}

int ValueGroupingDraft::row_of(std::string_view value) const {
  for (int row = 0; row < row_count(); ++row) {
    if (entry(row).value == value) return row;
  }
  return 0;
}

std::vector<std::string> ValueGroupingDraft::fzbzsr() const {
  std::unordered_set<std::string_view> distinct(more_flags_.begin(), more_flags_.end());
  for (const ValueGrouping::Entry& each : grouping_.entries) distinct.insert(each.flag);
  std::vector<std::string> flags(distinct.begin(), distinct.end());
  std::ranges::sort(flags, in_pinyin_order);
  return flags;
}

void ValueGroupingDraft::set_flag(int row, std::string_view flag) {
  std::string stored = stored_group_flag(flag);
  if (stored == entry(row).flag) return;
  grouping_.entries[shown_[row]].flag = std::move(stored);
  changed_ = true;
}

// old_flag is a copy, because a reference to an entry's own flag would change at the first match
// and later matches would be missed.
void ValueGroupingDraft::replace_flag(std::string old_flag, std::string_view flag) {
  for (ValueGrouping::Entry& each : grouping_.entries) {
    if (each.flag == old_flag) each.flag = stored_group_flag(flag);
  }
  order_by_flag();
  changed_ = true;
}

void ValueGroupingDraft::take_flags(const Table& table, std::size_t flag_column) {
  const Column values = altertablefieldc(table.column(grouping_.field));
  const Column flags = altertablefieldc(table.column(flag_column));
  const Rows rows = table.undeleted_rows();
  // Blanks that all flags begin with, as right-aligned numbers do, are no part of them.
  std::size_t width = 1;
  for (const Row row : rows) width = std::max(width, trim(flags.cell(row)).size());

  std::unordered_map<std::string_view, std::string> flag_of;
  std::unordered_set<std::string> distinct;
  for (const Row row : rows) {
    // With the flags "  1" and " 12" the width is 2, which gives " 1" and "12": the blank that
    // lines the numbers up stays.
    const std::string flag = stored_group_flag(cut_from_end(trim_right(flags.cell(row)), width));
    // The first record with a value decides its flag; later ones are ignored.
    flag_of.try_emplace(trim(cut(values.cell(row), kMaxGroupedValueSize)), flag);
    distinct.insert(flag);
  }
  more_flags_.assign(distinct.begin(), distinct.end());
  for (const std::size_t position : shown_) {
    ValueGrouping::Entry& each = grouping_.entries[position];
    // operator[] gives an empty flag for a value that the table lacks, so the former flag is
    // cleared.
    each.flag = flag_of[trim(each.value)];
  }
  order_by_flag();
  changed_ = true;
}

}  // namespace quarn
