/*
 * Keeps the rows of a condition grouping under edit, with one optional mark for a pending copy or
 * move. Inserting and removing rows shift the mark so that it stays on its row, and paste() uses
 * it up. A blank row stands in for an empty list and is dropped again by rules().
 */
#include "definitions/manager/condition_grouping_draft.h"

#include <utility>

#include "core/text/display_text.h"
#include "definitions/manager/value_grouping_draft.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

ConditionGroupingDraft::ConditionGroupingDraft(std::vector<ComputedField::Rule> rules) : rows_(std::move(rules)) {
  if (rows_.empty()) rows_.emplace_back();
}

std::vector<ComputedField::Rule> ConditionGroupingDraft::rules() const {
  std::vector<ComputedField::Rule> rules = rows_;
  std::erase_if(rules, [](const auto& rule) { return is_blank(rule.condition) && is_blank(rule.flag); });
  return rules;
}

void ConditionGroupingDraft::set_condition(int row, std::string_view condition) {
  rows_[row].condition = trim_right(condition);
}

void ConditionGroupingDraft::set_flag(int row, std::string_view flag) { rows_[row].flag = stored_group_flag(flag); }

void ConditionGroupingDraft::insert_blank(int row) {
  rows_.emplace(rows_.begin() + row);
  // A mark on the insertion row moves too, because the new row goes in front of it.
  if (mark_ && mark_->row >= row) ++mark_->row;
}

void ConditionGroupingDraft::remove(int row) {
  rows_.erase(rows_.begin() + row);
  if (rows_.empty()) rows_.emplace_back();
  if (mark_ && mark_->row == row) mark_.reset();
  if (mark_ && mark_->row > row) --mark_->row;
}

void ConditionGroupingDraft::append_from(const Table& table) {
  for (const Row row : table.undeleted_rows()) {
    rows_.push_back({e_s2(table.value(row, "条件"_gbk)), stored_group_flag(e_s2(table.value(row, "分组标志"_gbk)))});
  }
}

int ConditionGroupingDraft::paste(int row) {
  // The mark goes even when there is nothing to do, as when a row is pasted onto itself.
  const std::optional<Mark> source = std::exchange(mark_, std::nullopt);
  if (!source || source->row == row) return row;
  rows_[row] = rows_[source->row];
  if (source->transfer == Transfer::Copy) return row;
  remove(source->row);
  // Taking out a source above the target moves the target up: with row 2 moved onto row 5, the
  // result stands at row 4.
  return source->row < row ? row - 1 : row;
}

}  // namespace quarn
