// A table's automatic formulas, run without an editor: tjjstosjkautoformula.
#include <ranges>

#include "core/screen_log.h"
#include "core/text/scanning.h"
#include "engine/analysis/formula_plan.h"
#include "engine/assignment.h"
#include "engine/executor/formula_item.h"
#include "engine/failure.h"
#include "engine/formula_runs.h"
#include "engine/scoped_entry.h"
#include "engine/sets/set_text.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Finds out which formulas of a table's accessory information are due after a change, and applies
// them to the table in memory. The triggers of the groups are first adapted to a run without an
// editor; from these groups a plan is made, narrowed to what depends on the computed fields if
// asked, freed of the groups already run and put in order of dependency. Planning is finished
// before the first assignment, so a failure in it changes no field. During the assignments, record
// sets that name the table's file read the table in memory.
FieldNames computed_fields(const std::vector<FormulaDone>& done) {
  FieldNames names;
  for (const FormulaDone& formula : done) {
    for (const std::string_view text : split_top_level(formula.formulas)) {
      const std::optional<FormulaItem> item = parse_formula_item(text);
      if (item && !item->name.empty()) names.push_back(upper(item->name));
    }
  }
  return names;
}

// Nobody enters a record here, and records count as added only when all formulas run.
std::vector<FormulaGroup> groups_to_run(std::vector<FormulaGroup> groups, const Path& table_file, AutoFormulas way,
                                        const std::vector<FormulaDone>& done) {
  for (FormulaGroup& group : groups) {
    group.items = with_main_folder(group.items, table_file.parent());
    group.key_pair = with_main_folder(group.key_pair, table_file.parent());
    if (group.trigger == FormulaTrigger::EnterRecord) group.trigger = FormulaTrigger::Manual;
    if (group.trigger != FormulaTrigger::AddRecord) continue;
    group.trigger = way == AutoFormulas::All ? FormulaTrigger::AllRecords : FormulaTrigger::Manual;
  }
  // Has to follow the loop above, which may have set the same group to Manual. As AllRecords its
  // items can enter the plan, where others may depend on them; due_items takes them out again.
  for (const FormulaDone& formula : done) {
    if (formula.group && *formula.group < groups.size()) groups[*formula.group].trigger = FormulaTrigger::AllRecords;
  }
  return groups;
}

// Adds an item to ordered, after the items that compute the fields it reads. Marking it first ends every cycle.
void selfevokeparseformula(const FormulaPlan& plan, std::size_t item, std::vector<bool>& seen, FormulaPlan& ordered) {
  if (seen[item]) return;
  seen[item] = true;
  // If A reads B and B reads C, starting at A gives C, B, A. If A and B read each other, B finds A
  // already marked, so B is placed first and A after it.
  for (const std::string& field : plan[item].reads) {
    for (std::size_t other = 0; other < plan.size(); ++other) {
      if (equal_ignoring_case(trim(plan[other].target), field)) selfevokeparseformula(plan, other, seen, ordered);
    }
  }
  ordered.push_back(plan[item]);
}

FormulaPlan in_dependency_order(const FormulaPlan& plan) {
  FormulaPlan ordered;
  std::vector<bool> seen(plan.size());
  for (std::size_t item = 0; item < plan.size(); ++item) selfevokeparseformula(plan, item, seen, ordered);
  return ordered;
}

bool any_in_common(const FieldNames& a, const FieldNames& b) {
  return std::ranges::find_first_of(a, b, equal_ignoring_case) != a.end();
}

// The plan follows a chain of formulas only where their targets are written in upper case; here case does not count.
FormulaPlan dependent_items(FormulaPlan plan, const FieldNames& computed) {
  FieldNames recomputed;
  const auto is_due = [&](const PlanItem& item) {
    return any_in_common(item.triggers(), computed) || any_in_common(item.implied_triggers, recomputed);
  };
  // Repeats until a round adds no target. With A computed, B triggered by A, and C implied by B,
  // the rounds give B, then B and C, then the same two, and the loop ends. A larger set of targets
  // can only make more items due, so an equal count means an equal set.
  for (std::size_t known = 0;; known = recomputed.size()) {
    // Collected apart because is_due reads recomputed while the plan is being filtered.
    FieldNames targets;
    for (const PlanItem& item : plan | std::views::filter(is_due)) targets.emplace_back(trim(item.target));
    recomputed = std::move(targets);
    if (recomputed.size() == known) break;
  }
  std::erase_if(plan, std::not_fn(is_due));
  return plan;
}

FormulaPlan due_items(Engine& engine, const Path& table_file, const Accessory& accessory, AutoFormulas way,
                      const std::vector<FormulaDone>& done) {
  FormulaPlan plan = efxtoff(engine.definitions(), engine.host(), groups_to_run(accessory.efx, table_file, way, done));
  // Must see the plan before the finished groups are erased, since a chain of dependencies may
  // lead through one of them.
  if (way == AutoFormulas::Dependent) plan = dependent_items(plan, computed_fields(done));
  // A group that has just run must not run again: 工龄=工龄+1 would add 2.
  std::erase_if(plan, [&](const PlanItem& item) {
    return std::ranges::any_of(done, [&](const FormulaDone& formula) { return formula.group == item.group; });
  });
  // With NoFormulaRecursion the items keep the order of the plan, so one may read a field that a
  // later one computes.
  return accessory.options.has(EditOption::NoFormulaRecursion) ? plan : in_dependency_order(plan);
}

}  // namespace

void tjjstosjkautoformula(Engine& engine, Table& table, const Path& table_file, const Accessory& accessory,
                          AutoFormulas way, const std::vector<FormulaDone>& done, const std::optional<Rows>& rows) {
  if (way == AutoFormulas::None) return;
  const auto plan = result_of(engine, [&] { return due_items(engine, table_file, accessory, way, done); });
  // A failed plan and an empty one both end here, before anything is logged.
  if (!plan || plan->empty()) return;

  Context& context = engine.context();
  const ScopedEntry stand_in(engine.stand_ins, TableStandIn{table_file, &table});
  screendisp(context, "启用本数据表附加的自动计算公式:"_gbk + kCrLf);
  // The rows are fixed beforehand, so the selection is logged once for all items instead of by
  // each.
  if (rows) log_selection(context, rows->size(), plan->size() > 1 ? Selecting::Once : Selecting::PerItem);
  int number = 0;
  for (const PlanItem& item : *plan) {
    const Linking linking{.keys = item.key_pair, .table_name = table_file.text()};
    // Without rows the items are not limited to particular records. The outcome is not looked at,
    // so later items still run when this one has not completed.
    assign_formulas(engine, table, {.formulas = item.text, .rows = rows, .linking = linking, .log = true});
    screendisp(context, "        (" + std::to_string(++number) + ")" + item.text + "  关联表达式:"_gbk +
                            shown_keys(item.key_pair) + kCrLf);
  }
}

}  // namespace quarn
