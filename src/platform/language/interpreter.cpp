/*
 * Gives the rest of the program one entry to the language: it owns the Machine, whose variables,
 * functions and running state the other parts share, and passes requests on to it. Each evaluate
 * parses and binds its text afresh; code that evaluates repeatedly keeps a BoundExpression
 * instead. VariableFrame and SideEffectBan change the same Machine for as long as they live.
 * Leaving a frame removes the innermost one, so VariableFrames must end in the reverse order of
 * their creation.
 */
#include "platform/language/interpreter.h"

#include "platform/language/builtins/builtins.h"
#include "platform/language/evaluation/call_nodes.h"
#include "platform/language/evaluation/machine.h"
#include "platform/language/evaluation/operand_nodes.h"
#include "platform/language/procedures/runner.h"
#include "platform/text/chars.h"

namespace quarn {

Interpreter::Interpreter() : machine_(std::make_unique<language::Machine>(*this)) { language::add_builtins(*machine_); }

Interpreter::Interpreter(Surroundings& surroundings) : Interpreter() { machine_->surroundings = &surroundings; }

// Defined here because Machine is only declared in the header, and unique_ptr needs the complete
// type to delete it.
Interpreter::~Interpreter() = default;

Registry& Interpreter::functions() { return machine_->functions; }

void Interpreter::attach(Program procedures) { machine_->attached = std::move(procedures.code_); }

void Interpreter::add_outside_variables(OutsideVariables& variables) { machine_->variables.add_outside(variables); }

std::optional<Variable> Interpreter::variable(std::string_view name) const {
  language::Variables& variables = machine_->variables;
  // Looking up the symbol adds an entry for a name not met before, but one without meanings, so
  // the name stays unknown. The caller gets a copy of the content.
  const auto content = variables.find(variables.symbol(name));
  return content ? std::optional(*content) : std::nullopt;
}

void Interpreter::assign(std::string_view name, Variable content) {
  machine_->variables.assign(machine_->variables.symbol(name), std::move(content));
}

void Interpreter::set_public(std::string_view name, Variable content) {
  machine_->variables.set_public(machine_->variables.symbol(name), std::move(content));
}

void Interpreter::release(std::string_view name) { machine_->variables.release(machine_->variables.symbol(name)); }

BoundExpression Interpreter::bind(std::string_view expression) {
  return Expression(expression).bind(*this, *machine_->run.scope);
}

Value Interpreter::evaluate(std::string_view expression) { return evaluate(expression, *machine_->run.scope); }

Value Interpreter::evaluate(std::string_view expression, Scope& scope, Quoting quoting) {
  return Expression(expression).bind(*this, scope, quoting).value();
}

std::optional<Value> Interpreter::try_evaluate(std::string_view expression) {
  return try_evaluate(expression, *machine_->run.scope);
}

std::optional<Value> Interpreter::try_evaluate(std::string_view expression, Scope& scope, Quoting quoting) {
  try {
    return evaluate(expression, scope, quoting);
  } catch (const Error&) {
    // Only the Error is swallowed: what the expression changed before it failed stays changed.
    return std::nullopt;
  }
}

Value Interpreter::call(std::string_view function, std::vector<Value> arguments) {
  // The values become constant nodes, so that call_node can treat them like arguments written in
  // an expression. They have no source text to hand over, hence Quoting::Off.
  std::vector<language::ArgumentNode> nodes;
  for (Value& argument : arguments) nodes.push_back({.node = language::constant_node(std::move(argument))});
  const language::Setting setting{*machine_, *machine_->run.scope, Quoting::Off, language::Caller::Outside};
  return language::call_node(setting, function, std::move(nodes))->value();
}

Value Interpreter::run(const Program& program, RunOptions options) {
  return language::run_program(*machine_, program.code_, options);
}

void Interpreter::execute(std::string_view statements) {
  // The temporary Program lives until the whole statement has ended, so its code outlasts the run.
  language::run_in_place(*machine_, *Program(statements).code_);
}

VariableFrame::VariableFrame(Interpreter& interpreter) : machine_(interpreter.machine()) {
  machine_.variables.enter_frame();
}

VariableFrame::~VariableFrame() { machine_.variables.leave_frame(); }

void VariableFrame::define(std::string_view name, Variable content) {
  // Private rather than local, so that routines called while the frame lasts see it too. Defining
  // a name twice in one frame replaces the first variable.
  machine_.variables.declare(machine_.variables.symbol(name), language::Visibility::Private,
                             std::make_shared<Variable>(std::move(content)));
}

SideEffectBan::SideEffectBan(Interpreter& interpreter) : machine_(interpreter.machine()) { machine_.ban.impose(); }

SideEffectBan::~SideEffectBan() { machine_.ban.lift(); }

}  // namespace quarn
