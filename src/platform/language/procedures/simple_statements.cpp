#include "platform/language/procedures/simple_statements.h"

#include <algorithm>

#include "platform/language/evaluation/arrays.h"
#include "platform/language/evaluation/machine.h"
#include "platform/text/chars.h"

namespace quarn::language {
namespace {

// Assigning to an array as a whole fills it.
void store(Machine& machine, const Target& target, const Value& value) {
  Variables& variables = machine.variables;
  Symbol& symbol = variables.symbol(target.name);
  const std::vector<Value> subscripts = evaluate_all(machine, target.subscripts);
  const SharedVariable content = subscripts.empty() ? variables.find(symbol) : variables.get(symbol);
  if (!subscripts.empty()) {
    element(*content, subscripts) = value;
  } else if (Array* array = std::get_if<Array>(content.get())) {
    std::ranges::fill(array->elements, value);
  } else {
    variables.assign(symbol, value);
    return;
  }
  variables.write_back(symbol, *content);
}

// dimension and public leave an existing variable its content.
void declare(Machine& machine, std::optional<Visibility> visibility, const Target& target) {
  Variables& variables = machine.variables;
  Symbol& symbol = variables.symbol(target.name);
  const bool hides = visibility == Visibility::Local || visibility == Visibility::Private;
  const SharedVariable existing = hides ? nullptr : variables.find(symbol);
  const SharedVariable content = existing ? existing : std::make_shared<Variable>();
  const bool is_array = !visibility || !target.subscripts.empty();
  if (is_array) dimension(*content, evaluate_all(machine, target.subscripts));

  if (hides) {
    variables.declare(symbol, *visibility, visibility == Visibility::Local || is_array ? content : nullptr);
  } else if (visibility == Visibility::Public) {
    variables.release(symbol);
    variables.set_public(symbol, *content);
  } else if (existing) {
    variables.write_back(symbol, *content);
  } else {
    variables.assign(symbol, std::move(*content));
  }
}

}  // namespace

void perform(Machine& machine, const Assignment& assignment) {
  const Value value = assignment.value.evaluate(machine);
  for (const Target& target : assignment.targets) store(machine, target, value);
}

void perform(Machine& machine, const Evaluation& evaluation) { evaluation.call.evaluate(machine); }

void perform(Machine& machine, const Declaration& declaration) {
  for (const Target& target : declaration.targets) declare(machine, declaration.visibility, target);
}

void perform(Machine& machine, const Release& release) {
  for (const std::string& name : release.names) machine.variables.release(machine.variables.symbol(name));
}

void perform(Machine& machine, const Print& print) {
  std::vector<std::string> texts;
  for (const Operand& value : print.values) texts.push_back(value.evaluate(machine).display_text());
  write_output(machine, join(texts, " ") + (print.ends_line ? kCrLf : ""));
}

void perform(Machine&, const Failure& failure) { throw failure.error; }

void write_output(Machine& machine, std::string_view text) {
  const RunOptions* options = machine.run.options;
  if (options && options->print) {
    options->print(text);
  } else {
    machine.surroundings->print(text);
  }
}

}  // namespace quarn::language
