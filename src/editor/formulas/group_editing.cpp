/*
 * Edits the document's own formula groups through a reference, with prei_ as the index of the
 * group shown. The list is kept from becoming empty and prei_ within it, so that shown() has a
 * group to return. Inserting, removing and moving shift the indexes that the plan refers to and
 * rebuild it at once. Storing a group leaves the plan alone until an automatic run or finish
 * rebuilds it.
 */
#include "editor/formulas/group_editing.h"

#include <algorithm>

#include "core/host.h"
#include "core/text/scanning.h"
#include "core/text/text_start.h"
#include "editor/formulas/auto_formulas.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kListedCharacters = 40;

FormulaGroup blank_group() { return {.trigger = FormulaTrigger::Manual}; }

// 合计=工资 holds a formula; 合计= and plain text without the sign do not.
bool holds_formula(std::string_view items) {
  const std::size_t equals_sign = find_text(items, "=");
  return equals_sign != kNotFound && !is_blank(items.substr(equals_sign + 1));
}

}  // namespace

FormulaGroupEditing::FormulaGroupEditing(Document& document) : document_(document), groups_(document.accessory.efx) {
  start_over();
}

void FormulaGroupEditing::start_over() {
  // A last group with a blank list is used again, so repeated calls do not pile up blank groups.
  // It is reset all the same, which clears any remark it had.
  if (groups_.empty() || !is_blank(groups_.back().items)) groups_.emplace_back();
  groups_.back() = blank_group();
  prei_ = 0;
}

std::string FormulaGroupEditing::caption() const {
  return "数据表公式欲操作记录数"_gbk + std::to_string(returneditdbfreccount(document_)) + "个，当前编缉文件："_gbk +
         document_.file.editpredbf.text();
}

std::vector<std::string> FormulaGroupEditing::listvalue() const {
  std::vector<std::string> texts;
  for (const FormulaGroup& group : groups_) texts.emplace_back(first_characters(group.items, kListedCharacters));
  return texts;
}

std::vector<std::string> FormulaGroupEditing::zds() const {
  std::vector<std::string> names;
  for (const Field& field : document_.table().fields()) names.push_back(field.name);
  return names;
}

void FormulaGroupEditing::store(FormulaGroup entered) {
  FormulaGroup& group = groups_[prei_];
  if (holds_formula(entered.items)) {
    group.items = trim(entered.items);
    // A group with a formula is stored as Manual at least; a lower trigger is raised to it.
    group.trigger = std::max(entered.trigger, FormulaTrigger::Manual);
    group.key_pair = trim(entered.key_pair);
    group.trigger_fields = trim(entered.trigger_fields);
  }
  group.period = entered.period;
  group.remark = trim(entered.remark);
  document_.set_changed();
}

// Looks the targets up among the table's fields, not the grid's columns. An item without an equals
// sign has a blank target and is passed over. The loop goes on after a miss, so that every unknown
// target gets its message.
bool FormulaGroupEditing::check_targets(std::string_view items) const {
  if (!holds_formula(items)) return true;
  const std::vector<std::string> fields = zds();
  bool all_known = true;
  for (const std::string_view item : split_top_level(trim(items))) {
    const std::size_t equals_sign = find_text(item, "=");
    const std::string target(item.substr(0, equals_sign == kNotFound ? 0 : equals_sign));
    if (is_blank(target) || std::ranges::find(fields, target) != fields.end()) continue;
    document_.context().host.message("字段:"_gbk + target +
                                     " 在当前数据表中未发现，建议删除，同时运行方式改为手工。"_gbk);
    all_known = false;
  }
  return all_known;
}

void FormulaGroupEditing::insert_blank() { insert(blank_group()); }

void FormulaGroupEditing::insert_copy() { insert(shown()); }

// The new group goes right after the shown one: with group 2 shown, it becomes group 3 and is
// shown. The parameter is taken by value because insert_copy passes an element of the very vector
// that grows here.
void FormulaGroupEditing::insert(FormulaGroup group) {
  groups_.insert(groups_.begin() + ++prei_, std::move(group));
  groups_renumbered();
}

void FormulaGroupEditing::remove() {
  groups_.erase(groups_.begin() + prei_);
  if (groups_.empty()) groups_.push_back(blank_group());
  // After the erasure prei_ already names the following group. It has to step back just when the
  // last one was removed.
  prei_ = std::min(prei_, groups_.size() - 1);
  groups_renumbered();
}

// index is the place the group has afterwards. Moving A to 2 in A B C D leaves B C D after the
// erasure, and the insertion gives B C A D.
void FormulaGroupEditing::move_to(std::size_t index) {
  index = std::min(index, groups_.size() - 1);
  if (index == prei_) return;
  FormulaGroup moved = shown();
  groups_.erase(groups_.begin() + prei_);
  groups_.insert(groups_.begin() + index, std::move(moved));
  prei_ = index;
  groups_renumbered();
}

// The plan names groups by their index, and the table can be edited while the formula window is open.
void FormulaGroupEditing::groups_renumbered() {
  rebuild_formula_plan(document_);
  document_.set_changed();
}

// items is tested for a formula, but what runs is the shown group as it is stored, so the caller
// stores its entries first.
bool FormulaGroupEditing::run(std::string_view items) {
  Host& host = document_.context().host;
  if (!holds_formula(items)) {
    host.message("未发现公式或公式中应含有=号"_gbk);
    return false;
  }
  if (shown().trigger <= FormulaTrigger::Manual) {
    run_manual_group();
  } else {
    run_automatic_group();
  }
  groups_[prei_].last_run = host.now().text();
  // Drops a row event that is still due, so that settling the row does not run the row's formulas
  // again after this run.
  document_.edit.comprecnumber = RowEvent::None;
  document_.set_changed();
  return true;
}

void FormulaGroupEditing::run_manual_group() {
  const FormulaGroup& group = shown();
  document_.context().host.message("操作记录数:"_gbk + std::to_string(returneditdbfreccount(document_)) + "个记录"_gbk +
                                   "\n" + "计算公式："_gbk + group.items);
  // One by one, so that an item that fails does not stop the others.
  for (const std::string_view item : split_top_level(group.items)) compute(document_, item, group.key_pair);
}

// The plan is rebuilt first because store may have changed the group since. Its items are then
// found by the group's index, and doautoformula brings in the items of other groups that they are
// linked with.
void FormulaGroupEditing::run_automatic_group() {
  rebuild_formula_plan(document_);
  std::vector<std::size_t> items;
  for (std::size_t item = 0; item < document_.plan.size(); ++item) {
    if (document_.plan[item].group == prei_) items.push_back(item);
  }
  doautoformula(document_, items, RowSpan::all(), Announce::EachItem);
}

void FormulaGroupEditing::set_option(EditOption option, bool on) {
  document_.accessory.options.set(option, on);
  document_.set_changed();
}

// The plan is rebuilt before the listeners are told, so that they find the new one.
void FormulaGroupEditing::finish() {
  document_.edit.comprecnumber = RowEvent::None;
  rebuild_formula_plan(document_);
  document_.notify(&DocumentListener::state_changed);
}

}  // namespace quarn
