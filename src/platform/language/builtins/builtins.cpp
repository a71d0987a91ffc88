#include "platform/language/builtins/builtins.h"

#include "platform/language/evaluation/machine.h"
#include "platform/language/evaluation/operators.h"
#include "platform/text/chars.h"

namespace quarn::language {
namespace {

bool holds(const Call& call, const Value& a, Operator op, const Value& b) {
  return values_satisfy(op, a, b, call.scope().comparison());
}

bool is_not_finite(const Value& value) { return value.is_number() && !value.number().finite(); }

// The argument that beats all others. A number that is not finite has no place in the order, so it is the result,
// and whatever uses it meets it as it would the argument itself.
Value extreme(const Call& call, Operator beats) {
  const Value* best = &call.value(0);
  for (std::size_t i = 1; i < call.count() && !is_not_finite(*best); ++i) {
    if (is_not_finite(call.value(i)) || holds(call, call.value(i), beats, *best)) best = &call.value(i);
  }
  return *best;
}

bool is_in_list(const Call& call) {
  for (std::size_t i = 1; i < call.count(); ++i) {
    if (holds(call, call.value(0), Operator::Equal, call.value(i))) return true;
  }
  return false;
}

Function& taking(Function& function, std::size_t least, std::size_t most = std::numeric_limits<std::size_t>::max()) {
  function.min_arguments = least;
  function.max_arguments = most;
  return function;
}

void add_choosing_builtins(Registry& functions) {
  functions.add("empty", [](const Value& value) { return value.empty(); }).min_arguments = 1;
  // Expressions do not come here: their iif evaluates only one branch.
  taking(functions.add("iif", [](Call& call) { return call.value(call.value(0).logical() ? 1 : 2); }), 3, 3);
  taking(functions.add("max", [](Call& call) { return extreme(call, Operator::Greater); }), 1);
  taking(functions.add("min", [](Call& call) { return extreme(call, Operator::Less); }), 1);
  taking(functions.add("inlist", [](Call& call) { return is_in_list(call); }), 2);
  const auto between = [](Call& call, const Value& value, const Value& low, const Value& high) {
    return holds(call, value, Operator::GreaterOrEqual, low) && holds(call, value, Operator::LessOrEqual, high);
  };
  taking(functions.add("between", between), 3, 3);
}

// Adds a function of an optional alias, which gives 0 or .F. where no table is open.
template <typename Result>
void add_cursor_builtin(Registry& functions, std::string_view name, Result (*answer)(const Cursor&)) {
  const auto body = [answer](Call& call, std::optional<std::string_view> alias) {
    const Cursor* cursor = alias ? call.scope().find(trim(*alias)) : call.scope().selected();
    if (alias && !cursor) throw unknown_alias(*alias);
    return cursor ? answer(*cursor) : Result();
  };
  taking(functions.add(name, body), 0, 1).reading_other_rows();
}

bool at_end(const Cursor& cursor) { return cursor.row() >= cursor.table().row_count(); }
bool is_deleted(const Cursor& cursor) { return !at_end(cursor) && cursor.table().deleted(cursor.row()); }
Row record_count(const Cursor& cursor) { return cursor.table().row_count(); }
Row record_number(const Cursor& cursor) { return std::min(cursor.row(), record_count(cursor)) + 1; }

}  // namespace

void add_builtins(Machine& machine) {
  Registry& functions = machine.functions;
  add_choosing_builtins(functions);
  add_cursor_builtin(functions, "eof", at_end);
  add_cursor_builtin(functions, "deleted", is_deleted);
  add_cursor_builtin(functions, "reccount", record_count);
  add_cursor_builtin(functions, "recno", record_number);
  add_text_builtins(functions);
  add_number_builtins(functions);
  add_date_builtins(machine);
}

}  // namespace quarn::language
