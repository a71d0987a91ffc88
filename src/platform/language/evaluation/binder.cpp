/*
 * Turns a syntax tree into a tree of nodes that can be evaluated, working down recursively from
 * bind. Names are looked up first as fields of the scope's cursors and then as variables. On the
 * way the Binder collects dependencies: the fields used, the other names, and what the called
 * functions may do. Names that cannot be resolved and wrong argument counts are returned as
 * failing nodes instead of being thrown here.
 */
#include "platform/language/evaluation/binder.h"

#include <algorithm>

#include "platform/language/evaluation/machine.h"
#include "platform/language/evaluation/operand_nodes.h"
#include "platform/language/evaluation/operator_nodes.h"
#include "platform/text/chars.h"

namespace quarn::language {

NodePointer Binder::bind(const Syntax& syntax) {
  switch (syntax.kind) {
    case Syntax::Kind::Name:
    case Syntax::Kind::Reference: {
      // A name and a reference mean the same at this point; the difference counts only for an
      // argument, in bind_argument.
      ArgumentNode name = bind_name(syntax.name);
      return name.variable ? variable_node(setting_.machine.variables, *name.variable, name.written)
                           : std::move(name.node);
    }
    case Syntax::Kind::Call:
      return bind_call(syntax);
    case Syntax::Kind::Plus:
    case Syntax::Kind::Minus:
      return bind_sign(syntax);
    case Syntax::Kind::Not:
      return not_node(bind(syntax.operands.front()));
    case Syntax::Kind::Chain:
      return bind_chain(syntax);
    case Syntax::Kind::Literal:
    case Syntax::Kind::Omitted:
      break;
  }
  return constant_node(syntax.literal);
}

ArgumentNode Binder::bind_name(const NameUse& use) {
  const bool bare = use.alias.empty();
  // A bare name is sought in the selected cursor alone, and there may be none.
  const Cursor* cursor = bare ? setting_.scope.selected() : setting_.scope.find(use.alias);
  if (const auto column = cursor ? cursor->table().find(use.name) : std::nullopt) {
    const FieldUse field{cursor, *column};
    // A field used several times is listed once.
    if (std::ranges::count(dependencies_.fields, field) == 0) dependencies_.fields.push_back(field);
    return {field_node(field)};
  }
  note_other_name(use);
  // "m.name" reaches a variable that a field hides.
  if (bare || (!cursor && equal_ignoring_case(use.alias, "m"))) {
    // No test is made here whether the variable has a value.
    return {.variable = &setting_.machine.variables.symbol(use.name), .written = use.name};
  }
  // With a cursor the alias was right and the column is missing; without one the alias itself is
  // unknown.
  return {failing_node(cursor ? unknown_name(use.name) : unknown_alias(use.alias))};
}

// A sign is a factor, which demands a number and keeps its decimals.
NodePointer Binder::bind_sign(const Syntax& syntax) {
  std::vector<NodePointer> factors;
  factors.push_back(constant_node(syntax.kind == Syntax::Kind::Minus ? -1 : 1));
  factors.push_back(bind(syntax.operands.front()));
  // Must be read before factors is moved away. Only a constant number is folded, so -5 becomes a
  // single constant; for a constant of another type, computing the product now would raise its
  // error during binding.
  const bool constant = factors.back()->is_constant() && factors.back()->type() == ValueType::Number;
  NodePointer product = chain_node(std::move(factors), {Operator::Multiply}, {});
  return constant ? constant_node(product->value()) : std::move(product);
}

NodePointer Binder::bind_chain(const Syntax& syntax) {
  std::vector<NodePointer> operands;
  for (const Syntax& operand : syntax.operands) operands.push_back(bind(operand));
  return chain_node(std::move(operands), syntax.operators, setting_.scope.comparison());
}

NodePointer Binder::bind_call(const Syntax& syntax) {
  const std::string& name = syntax.name.name;
  // With any other number of operands, iif is treated like an ordinary call.
  if (equal_ignoring_case(name, "iif") && syntax.operands.size() == 3) {
    // Separate statements fix the order of binding, and with it the order in which dependencies
    // are listed. Both branches are bound, so the dependencies cover both.
    NodePointer condition = bind(syntax.operands[0]);
    NodePointer when_true = bind(syntax.operands[1]);
    return choice_node(std::move(condition), std::move(when_true), bind(syntax.operands[2]));
  }
  const Function* function = setting_.machine.functions.find(name);
  note_call(function);
  std::vector<ArgumentNode> arguments;
  // Arguments are bound even where quote_unevaluated then replaces them with their text, so the
  // fields and calls inside them still enter the dependencies.
  for (const Syntax& operand : syntax.operands) arguments.push_back(bind_argument(operand));
  if (function && setting_.quoting == Quoting::On) quote_unevaluated(*function, syntax, arguments);
  return call_node(setting_, name, std::move(arguments));
}

// A name does not go through bind, which would turn a variable into a plain node; the call needs
// the variable itself in order to lend it. An omitted argument has neither node nor variable, and
// that is how the call recognizes it.
ArgumentNode Binder::bind_argument(const Syntax& syntax) {
  if (syntax.kind == Syntax::Kind::Omitted) return {};
  if (syntax.kind != Syntax::Kind::Name && syntax.kind != Syntax::Kind::Reference) return {bind(syntax)};
  ArgumentNode argument = bind_name(syntax.name);
  argument.by_reference = syntax.kind == Syntax::Kind::Reference;
  return argument;
}

void Binder::quote_unevaluated(const Function& function, const Syntax& call,
                               std::vector<ArgumentNode>& arguments) const {
  const std::vector<Syntax>& written = call.operands;
  if (function.unevaluated_list) {
    arguments.clear();
    // The whole list becomes one argument, commas included: "a, b + 1" is passed as that single
    // text. An empty list gives an empty text, still one argument.
    arguments.push_back(written.empty() ? source_text(0, 0) : source_text(written.front().begin, written.back().end));
    return;
  }
  for (const std::size_t index : function.unevaluated) {
    // Positions that were not written or were left blank keep the argument they have.
    if (index >= written.size() || written[index].kind == Syntax::Kind::Omitted) continue;
    arguments[index] = source_text(written[index].begin, written[index].end);
  }
}

ArgumentNode Binder::source_text(std::size_t begin, std::size_t end) const {
  // The offsets refer to the text the syntax was parsed from, so source_ has to be that same text.
  return {constant_node(trim(source_.substr(begin, end - begin)))};
}

// Nothing is known about a function that is not registered, nor about a text that a function evaluates.
void Binder::note_call(const Function* function) {
  const bool unknown = !function || evaluates_unknown_text(*function);
  // For a null function, unknown is true and the short circuit keeps the pointer from being
  // followed, here and in the next two lines.
  dependencies_.side_effects |= unknown || function->side_effects;
  dependencies_.other_rows |= unknown || function->other_rows;
  dependencies_.varies |= unknown || function->varies;
  dependencies_.unknown_calls |= unknown;
  if (!function) return;
  // Kept apart from the flags above: this part holds what registered functions declare of
  // themselves, without the assumptions made for unknown ones.
  Dependencies::KnownCalls& known = dependencies_.known_calls;
  known.side_effects |= function->side_effects;
  known.other_rows |= function->other_rows;
  known.varies |= function->varies;
}

bool Binder::evaluates_unknown_text(const Function& function) const {
  // Texts quoted from the source hold no surprise, as bind_call has bound the same arguments and
  // noted their dependencies.
  const bool quotes_its_texts = function.unevaluated_list || !function.unevaluated.empty();
  return function.evaluates_texts && !(quotes_its_texts && setting_.quoting == Quoting::On);
}

void Binder::note_other_name(const NameUse& use) {
  // Upper case makes "Total" and "TOTAL" one entry, while "m.total" remains another. The set finds
  // duplicates; the list keeps the order of first use.
  std::string name = upper(use.alias.empty() ? use.name : use.alias + "." + use.name);
  if (other_names_.insert(name).second) dependencies_.other_names.push_back(std::move(name));
}

}  // namespace quarn::language
