/*
 * Walks the plan depth first: an item pulls in the automatic items that write what it reads, is
 * computed, and then pulls in those that read its target. done_ marks what has been started or
 * barred, and is shared by all calls on one PlanRun, so bar must come before run. The plan must
 * not be rebuilt meanwhile, since plan_ refers to it and done_ has its size.
 */
#include "editor/formulas/plan_run.h"

#include <algorithm>

namespace quarn {

PlanRun::PlanRun(const Document& document, std::function<void(std::size_t)> compute_item)
    : plan_(document.plan),
      recursive_(!document.has_option(EditOption::NoFormulaRecursion)),
      compute_item_(std::move(compute_item)),
      done_(plan_.size()) {}

void PlanRun::bar(const std::function<bool(const PlanItem&)>& barred) {
  for (std::size_t item = 0; item < plan_.size(); ++item) {
    if (barred(plan_[item])) done_[item] = true;
  }
}

// For 合计=工资+津贴, the items that compute 工资 and 津贴 run first, then this one, then those that read
// 合计. An AllRecords item is computed without its neighbours.
void PlanRun::run(std::size_t item) {
  if (done_[item]) return;
  done_[item] = true;  // before anything else runs, which ends every cycle
  const PlanItem& own = plan_[item];
  if (!recursive_ || own.trigger == FormulaTrigger::AllRecords) return compute_item_(item);

  for (const std::string& field : own.reads) {
    run_automatic_items([&](const PlanItem& other) { return other.target == field; });
  }
  compute_item_(item);
  run_automatic_items([&](const PlanItem& other) { return std::ranges::count(other.reads, own.target) > 0; });
}

void PlanRun::run_all() {
  for (std::size_t item = 0; item < plan_.size(); ++item) run(item);
}

// Items with other triggers are not pulled in as neighbours; they run when run or run_all names
// them.
void PlanRun::run_automatic_items(const std::function<bool(const PlanItem&)>& wanted) {
  for (std::size_t item = 0; item < plan_.size(); ++item) {
    const FormulaTrigger trigger = plan_[item].trigger;
    const bool automatic = trigger == FormulaTrigger::CurrentRecord || trigger == FormulaTrigger::CurrentRecordIf;
    if (automatic && wanted(plan_[item])) run(item);
  }
}

}  // namespace quarn
