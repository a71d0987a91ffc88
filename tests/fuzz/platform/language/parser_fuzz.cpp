// Any bytes, taken as an expression and as a program, give a value or an Error.
#include "../../fuzz_target.h"
#include "platform/language/interpreter.h"
#include "platform/language/surroundings.h"

namespace quarn {
namespace {

Table sample_table() {
  Table table({Field::text("C", 4), Field::number("N", 6, 2), Field::date("D"), Field::memo("M")});
  table.append({"ab", 12, Date::from_parts(2020, 2, 29), "memo"});
  table.append_blank();
  return table;
}

// Presses Escape at the second poll, which ends endless loops.
class Impatient : public Surroundings {
 public:
  bool poll_escape() override { return ++polls_ > 1; }
  Table open_table(std::string_view) override { return sample_table(); }

 private:
  int polls_ = 0;
};

}  // namespace

void fuzz_one_input(std::string_view bytes) {
  Impatient surroundings;
  Interpreter interpreter(surroundings);
  const Table table = sample_table();
  Scope scope;
  scope.open("t", table);
  try {
    const BoundExpression expression = Expression(bytes).bind(interpreter, scope);
    const ValueType type = expression.value().type();
    fuzz_check(expression.type().value_or(type) == type, "a value has the type that was foreseen");
  } catch (const Error& error) {
    fuzz_check(!error.text().empty(), "an error has a text");
  }
  try {
    interpreter.run(Program(bytes), {.on_error = [](const Error&) { return ErrorAction::GoOn; }});
  } catch (const Aborted&) {
    // The program was still running at the second poll.
  }
}

}  // namespace quarn
