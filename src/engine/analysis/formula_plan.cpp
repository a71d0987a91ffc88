/*
 * Takes formula groups apart into items and finds the fields that set each one off. efxtoff makes
 * two passes: the first records what each item reads, the second follows these reads through the
 * targets of other items. The second needs the finished plan, since an item may read what a later
 * one computes.
 */
#include "engine/analysis/formula_plan.h"

#include "core/text/scanning.h"

namespace quarn {
namespace {

// divff does not look behind such items: a field that only they fill stays a trigger itself.
bool runs_on_record_events(const PlanItem& item) {
  return item.trigger == FormulaTrigger::EnterRecord || item.trigger == FormulaTrigger::AddRecord;
}

// The fields that an item reads, with each computed one replaced, depth first, by those that its formula reads. No
// formula is entered twice, which ends every cycle.
FieldNames divff(const FormulaPlan& plan, std::size_t item) {
  std::vector<bool> entered(plan.size());
  const auto formula_of = [&](const std::string& field) {
    std::size_t i = 0;
    while (i < plan.size() && (entered[i] || plan[i].target != field || runs_on_record_events(plan[i]))) ++i;
    return i;
  };
  FieldNames pending;  // the next one last
  const auto enter = [&](std::size_t formula) {
    entered[formula] = true;
    // Pushed in reverse, so that the field read first is taken first.
    pending.insert(pending.end(), plan[formula].reads.rbegin(), plan[formula].reads.rend());
  };

  FieldNames triggers;
  // With a=b+c and b=d, item a starts with b and c; b gives way to d, and the triggers are d, c.
  // In a=a+1 the formula is already entered, so a itself becomes a trigger. Repeated fields are
  // kept.
  for (enter(item); !pending.empty();) {
    std::string field = std::move(pending.back());
    pending.pop_back();
    if (const std::size_t formula = formula_of(field); formula < plan.size()) {
      enter(formula);
    } else {
      triggers.push_back(std::move(field));
    }
  }
  return triggers;
}

PlanItem plan_item(DefinitionsLibrary& library, Host& host, const FormulaGroup& group, std::string_view text) {
  const std::size_t equals_sign = find_text(text, "=");
  // "x=a+b" gives the target x and the expression a+b; without an equals sign the whole text is
  // the expression.
  const std::string_view expression = equals_sign == kNotFound ? text : text.substr(equals_sign + 1);
  const std::string_view own_key = key_pair_left_side(group.key_pair);
  return {.trigger = group.trigger,
          .text = std::string(text),
          .target = std::string(text.substr(0, equals_sign == kNotFound ? 0 : equals_sign)),
          .key_pair = group.key_pair,
          .reads = distinguishfield(library, host, std::string(expression).append(",").append(own_key)),
          .explicit_triggers = field_list_names(group.trigger_fields)};
}

}  // namespace

FormulaPlan efxtoff(DefinitionsLibrary& library, Host& host, std::span<const FormulaGroup> groups) {
  FormulaPlan plan;
  for (std::size_t group = 0; group < groups.size(); ++group) {
    // This goes by the order of the enumerators: Manual and those declared before it are left out.
    if (groups[group].trigger <= FormulaTrigger::Manual) continue;
    for (const std::string_view text : split_top_level(trim(groups[group].items))) {
      if (is_blank(text)) continue;
      plan.push_back(plan_item(library, host, groups[group], text));
      plan.back().group = group;
    }
  }
  for (std::size_t item = 0; item < plan.size(); ++item) {
    if (plan[item].explicit_triggers.empty()) plan[item].implied_triggers = divff(plan, item);
  }
  return plan;
}

}  // namespace quarn
