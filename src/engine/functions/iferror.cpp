/*
 * Tries a comma list of expressions in order and returns the first usable value. bind_alternatives
 * parses and binds the list, and valid_value evaluates one entry and turns its failure into an
 * empty optional. iferror keeps the bindings in the call's cache but evaluates them anew each
 * time.
 */
#include "engine/functions/iferror.h"

#include <optional>
#include <vector>

#include "core/text/scanning.h"
#include "platform/language/call.h"
#include "platform/language/interpreter.h"

namespace quarn {
namespace {

struct Alternative {
  BoundExpression expression;
  // It is one name, and that of no field. Such an alternative usually fails on every record, so it is checked without
  // the cost of an exception.
  bool is_variable;
};

std::vector<Alternative> bind_alternatives(const Call& call) {
  std::vector<Alternative> alternatives;
  for (const std::string_view untrimmed : split_top_level(call.text(0))) {
    const std::string_view item = trim(untrimmed);
    // An item that does not parse is passed over, and the later ones still get their turn.
    if (!Expression::try_parse(item)) continue;
    BoundExpression expression = call.bind(item);
    const std::vector<std::string>& names = expression.dependencies().other_names;
    // names refers into expression, so this must be settled before the move below.
    const bool is_variable = names.size() == 1 && equal_ignoring_case(names.front(), item) && !contains(item, ".");
    alternatives.push_back({std::move(expression), is_variable});
  }
  return alternatives;
}

std::optional<Value> valid_value(const Alternative& alternative, const Interpreter& interpreter) {
  if (alternative.is_variable && !interpreter.variable(alternative.expression.source())) return std::nullopt;
  try {
    Value value = alternative.expression.value();
    // A number that is not finite raises no Error here, so it needs its own test.
    if (value.is_number() && !value.number().finite()) return std::nullopt;
    return value;
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace

Value iferror(Call& call) {
  if (!call.value(0).is_text()) return call.value(0);
  for (const Alternative& alternative : call.cached({0}, [&] { return bind_alternatives(call); })) {
    if (std::optional<Value> value = valid_value(alternative, call.interpreter())) return std::move(*value);
  }
  return 0;
}

}  // namespace quarn
