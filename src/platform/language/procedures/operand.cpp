/*
 * Holds an expression in up to three forms: its text, the syntax parsed from it, and the nodes
 * bound to a scope. Evaluating reuses the nodes while scope and layout stay the same, and
 * otherwise binds the stored syntax again.
 */
#include "platform/language/procedures/operand.h"

#include "platform/language/evaluation/binder.h"
#include "platform/language/evaluation/machine.h"
#include "platform/language/procedures/clause.h"
#include "platform/language/procedures/substitution.h"

namespace quarn::language {

Operand::Operand(std::string_view text) : text_(text) {
  if (!has_substitution(text)) syntax_ = std::make_shared<Syntax>(parse_expression(text));
}

Value Operand::evaluate(Machine& machine) const {
  Scope& scope = *machine.run.scope;
  const Setting setting{machine, scope, Quoting::Off, Caller::Statement};
  if (!syntax_) {
    // The text can differ at each run, so it is parsed and bound anew and nothing is kept.
    const std::string text = substituted(machine, text_);
    return Binder(setting, text).bind(parse_expression(text))->value();
  }
  // Only the last binding is kept, so an operand that alternates between two scopes is bound again
  // each time.
  if (bound_scope_ != &scope || bound_layout_ != scope.layout()) {
    bound_ = Binder(setting, text_).bind(*syntax_);
    bound_scope_ = &scope;
    bound_layout_ = scope.layout();
  }
  // A recursive call may bind this operand again while the nodes are running.
  const std::shared_ptr<const Node> running = bound_;
  return running->value();
}

std::vector<Operand> operands(std::string_view list) {
  const std::vector<std::string_view> items = comma_items(list);
  return std::vector<Operand>(items.begin(), items.end());
}

std::vector<Value> evaluate_all(Machine& machine, const std::vector<Operand>& operands) {
  std::vector<Value> values;
  for (const Operand& operand : operands) values.push_back(operand.evaluate(machine));
  return values;
}

}  // namespace quarn::language
