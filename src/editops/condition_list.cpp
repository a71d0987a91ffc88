#include "editops/condition_list.h"

#include "editops/filters.h"
#include "engine/analysis/used_fields.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

FilterUse use_of(ConditionRun run) {
  if (run.marks) return run.adds ? FilterUse::AddMarks : FilterUse::Mark;
  return run.adds ? FilterUse::Widen : FilterUse::Narrow;
}

}  // namespace

void add_condition(std::vector<SavedCondition>& conditions, std::string condition) {
  if (!conditions.empty() && is_blank(conditions.back().condition)) conditions.pop_back();
  conditions.push_back({.condition = std::move(condition)});
}

void move_condition(std::vector<SavedCondition>& conditions, std::size_t from, std::size_t to) {
  SavedCondition moved = std::move(conditions[from]);
  conditions.erase(conditions.begin() + from);
  conditions.insert(conditions.begin() + to, std::move(moved));
}

void store_conditions(Document& document, std::vector<SavedCondition> conditions) {
  if (conditions.size() == 1 && is_blank(conditions.front().condition)) conditions.clear();
  if (conditions == document.accessory.econdix) return;
  document.accessory.econdix = std::move(conditions);
  document.set_changed();
}

std::string usual_trigger_fields(Document& document, std::string_view condition) {
  const FieldNames fields = distinguishfield(document.engine().definitions(), document.context().host, condition);
  return field_list_text(fields).substr(1);
}

void filter_by_saved_condition(Document& document, const SavedCondition& condition, ConditionRun run) {
  const bool only_guards_input = condition.refuse_input && !condition.warn_on_input && !condition.count_on_open;
  if (!only_guards_input) filtercondi(document, condition.condition, use_of(run), condition.key_pair);
}

}  // namespace quarn
