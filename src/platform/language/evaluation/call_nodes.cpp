/*
 * Evaluates calls written as a name with arguments. A registered name gets a RegisteredCall, which
 * runs the function's body on a reusable workspace; any other name gets a node that looks again at
 * each evaluation for an array or a routine. Both lend the callee the variables that it may change
 * and settle these loans after it returns. call_node chooses between them while binding.
 */
#include "platform/language/evaluation/call_nodes.h"

#include "platform/language/evaluation/arrays.h"
#include "platform/language/evaluation/machine.h"
#include "platform/language/evaluation/operand_nodes.h"
#include "platform/language/procedures/runner.h"

namespace quarn::language {
namespace {

// The variables that a callee may change, kept alive for the time of the call.
class Loans {
 public:
  // The returned pointer stays valid when the vector grows, because the content belongs to the
  // shared pointer and does not move.
  Variable* lend(const Symbol& symbol, SharedVariable content) {
    return loans_.emplace_back(&symbol, std::move(content)).second.get();
  }
  // Called after the callee has returned; when it throws, this step is skipped.
  void settle(Variables& variables) const {
    for (const auto& [symbol, content] : loans_) variables.write_back(*symbol, *content);
  }

 private:
  std::vector<std::pair<const Symbol*, SharedVariable>> loans_;
};

// Keeps a reference to the Function, which must therefore outlive the node.
class RegisteredCall final : public Node {
 public:
  RegisteredCall(const Setting& setting, const Function& function, std::vector<ArgumentNode> arguments)
      : Node(function.result_type), setting_(setting), function_(function), arguments_(std::move(arguments)) {}

  Value value() const override {
    Machine& machine = setting_.machine;
    const StackCheck check(machine);
    if (function_.side_effects) {
      // Refused before the arguments are evaluated, so a banned call does not run calls nested in
      // them.
      machine.ban.check(function_.name);
      machine.statements_until_poll = 0;  // such a function may take long
    }
    // The workspace is taken out for the time of the call, so that a recursive call makes one of its own.
    std::unique_ptr<Workspace> workspace = idle_workspace_ ? std::move(idle_workspace_) : new_workspace();
    Loans loans;
    // Refreshes the arguments that can change; constant ones still hold what new_workspace put
    // there.
    for (std::size_t i = 0; i < arguments_.size(); ++i) pass(arguments_[i], workspace->arguments[i], loans);
    Call call(workspace->site, workspace->arguments);
    Value result = function_.body(call);
    loans.settle(machine.variables);
    // A call that throws does not get here: its workspace is destroyed with the caches in it, and
    // the next call makes a new one. After a recursive call, the outer workspace replaces the one
    // the inner call left.
    idle_workspace_ = std::move(workspace);
    return result;
  }

 private:
  // The site holds the state behind Call::cached and Call::expression, so keeping the workspace is
  // what lets that state last from one record to the next.
  struct Workspace {
    CallSite site;
    std::vector<Argument> arguments;
  };

  // Constant arguments are filled in here, once.
  std::unique_ptr<Workspace> new_workspace() const {
    const CallSite site{setting_.machine.interpreter, setting_.scope, setting_.quoting};
    auto workspace = std::make_unique<Workspace>(Workspace{site});
    for (const ArgumentNode& argument : arguments_) {
      const bool constant = argument.node && argument.node->is_constant();
      workspace->arguments.push_back({.value = constant ? argument.node->value() : Value(),
                                      .given = argument.node || argument.variable,
                                      .constant = constant});
    }
    return workspace;
  }

  void pass(const ArgumentNode& source, Argument& argument, Loans& loans) const {
    if (source.variable) {
      SharedVariable content = setting_.machine.variables.get(*source.variable, source.written);
      // An array is lent even without @, so a registered function can work on the caller's own
      // elements.
      const bool lent = source.by_reference || std::holds_alternative<Array>(*content);
      // Has to come before the next line, which may move content away.
      argument.value = plain_value(*content);
      // The null matters as much as the pointer: the workspace is reused, and a reference from an
      // earlier call could point to content that is gone.
      argument.reference = lent ? loans.lend(*source.variable, std::move(content)) : nullptr;
    } else if (source.node && !source.node->is_constant()) {
      argument.value = source.node->value();
    }
  }

  Setting setting_;
  const Function& function_;
  std::vector<ArgumentNode> arguments_;
  // Mutable because value() is const but takes the workspace out and puts it back.
  mutable std::unique_ptr<Workspace> idle_workspace_;
};

// Which of the two the name means can change from one evaluation to the next.
class ElementOrCustomCall final : public Node {
 public:
  ElementOrCustomCall(const Setting& setting, std::string_view name, std::vector<ArgumentNode> arguments)
      : setting_(setting), symbol_(variables().symbol(name)), written_(name), arguments_(std::move(arguments)) {}

  Value value() const override {
    // The shared pointer keeps the array alive while the subscripts, which may themselves contain
    // calls, are evaluated. An array hides a routine of the same name; a plain variable does not,
    // and neither does a missing one, as get_if turns a null pointer into null.
    const SharedVariable array = variables().find(symbol_);
    if (std::get_if<Array>(array.get())) return element(*array, subscripts());
    const std::shared_ptr<const Routine> routine = find_routine(setting_.machine, symbol_.name);
    if (!routine) throw Error(ErrorCode::UnknownName, "找不到函数或过程“"_gbk + written_ + "”"_gbk);
    Loans loans;
    std::vector<SharedVariable> passed;
    for (const ArgumentNode& argument : arguments_) passed.push_back(pass(argument, loans));
    Value result = call_routine(setting_, *routine, std::move(passed));
    loans.settle(variables());
    return result;
  }

 private:
  Variables& variables() const { return setting_.machine.variables; }

  Value value_of(const ArgumentNode& argument) const {
    // An array used as a subscript counts as its first element.
    if (argument.variable) return plain_value(*variables().get(*argument.variable, argument.written));
    return argument.node ? argument.node->value() : Value();
  }

  std::vector<Value> subscripts() const {
    std::vector<Value> values;
    for (const ArgumentNode& argument : arguments_) values.push_back(value_of(argument));
    return values;
  }

  SharedVariable pass(const ArgumentNode& argument, Loans& loans) const {
    if (!argument.variable) return std::make_shared<Variable>(value_of(argument));
    SharedVariable content = variables().get(*argument.variable, argument.written);
    // By value means a full copy, arrays included, so the routine's changes stay its own. A
    // registered function, in contrast, is lent an array given by its bare name.
    if (!argument.by_reference) return std::make_shared<Variable>(*content);
    loans.lend(*argument.variable, content);
    // The routine gets the very content that was lent, not a copy.
    return content;
  }

  Setting setting_;
  const Symbol& symbol_;
  const std::string written_;
  std::vector<ArgumentNode> arguments_;
};

}  // namespace

NodePointer call_node(const Setting& setting, std::string_view name, std::vector<ArgumentNode> arguments) {
  const Function* function = setting.machine.functions.find(name);
  if (!function) return std::make_unique<ElementOrCustomCall>(setting, name, std::move(arguments));
  // Counted after quoting, so a list taken as one text counts as one argument. The body can rely
  // on a count within these limits.
  if (arguments.size() < function->min_arguments || arguments.size() > function->max_arguments) {
    return failing_node(wrong_argument_count(name));
  }
  return std::make_unique<RegisteredCall>(setting, *function, std::move(arguments));
}

}  // namespace quarn::language
