// The one interpreter behind formulas, conditions, the calculator, scripts and the custom function file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/language/expression.h"
#include "platform/language/program.h"
#include "platform/text/error.h"

namespace quarn {

class OutsideVariables;
class Registry;
class Surroundings;
namespace language {
struct Machine;
}

enum class ErrorAction { GoOn, Retry, Abort };

struct RunOptions {
  // Decides about each failed statement of the program and of the procedures that it calls; Abort throws Aborted. It
  // never sees errors below a registered function, which that function may catch. Without it, the Error ends the run.
  std::function<ErrorAction(const Error&)> on_error;
  // Asked when Escape was pressed; true throws Aborted. Without it, Escape always does.
  std::function<bool()> on_escape;
  // Takes the output of each ?, ??, display and list statement in place of the surroundings.
  std::function<void(std::string_view)> print;
  // Told the line, from 1, of the statement on the main program's lines that was running whenever a statement has
  // ended, by any way, Aborted too, and whether it ended by an exception passing through it; it must not throw. The
  // lines of an attached file's routines are not the main program's: while one runs, the line is that of the statement
  // that called it.
  std::function<void(std::size_t line, bool unwinding)> after_statement;
  // For the program's parameters statement.
  std::vector<Value> arguments;
};

// All failures are thrown as Error. Names ignore case.
class Interpreter {
 public:
  // Knows the built-in functions. surroundings must outlive it.
  explicit Interpreter(Surroundings& surroundings);
  // With the plain Surroundings.
  Interpreter();
  ~Interpreter();

  Registry& functions();
  // Makes the functions and procedures of a file callable, after the registered ones, in place of those attached
  // before.
  void attach(Program procedures);
  // variables must outlive the interpreter.
  void add_outside_variables(OutsideVariables& variables);

  // The variable that the running code sees under that name.
  std::optional<Variable> variable(std::string_view name) const;
  // As an assignment does: a new variable is private to the running program or VariableFrame, else it stays for good.
  void assign(std::string_view name, Variable content);
  void set_public(std::string_view name, Variable content);
  void release(std::string_view name);

  // Parses and binds in the scope that evaluate sees without one, for one evaluation soon after.
  BoundExpression bind(std::string_view expression);
  // Parses, binds and evaluates. Without a scope, it sees the tables that the running program has opened.
  Value evaluate(std::string_view expression);
  Value evaluate(std::string_view expression, Scope& scope, Quoting quoting = Quoting::Off);
  // Nothing in place of an Error.
  std::optional<Value> try_evaluate(std::string_view expression);
  std::optional<Value> try_evaluate(std::string_view expression, Scope& scope, Quoting quoting = Quoting::Off);
  // Calls a registered or custom function.
  Value call(std::string_view function, std::vector<Value> arguments = {});

  // Runs the main statements and gives what they return, else .T. Their variables and tables last until the end.
  Value run(const Program& program, RunOptions options = {});
  // Runs statements whose variables stay, as if they stood in the running program.
  void execute(std::string_view statements);

  // The state that the parts of the language share.
  language::Machine& machine() { return *machine_; }

 private:
  std::unique_ptr<language::Machine> machine_;
};

// While it lives, new variables are private to it.
class VariableFrame {
 public:
  explicit VariableFrame(Interpreter& interpreter);
  VariableFrame(const VariableFrame&) = delete;
  ~VariableFrame();

  // A variable that hides any other of that name.
  void define(std::string_view name, Variable content);

 private:
  language::Machine& machine_;
};

// While it lives, calling a function with side effects or assigning an outside variable is an Error, also from within a
// custom function. For evaluating text that the user has not asked to run.
class SideEffectBan {
 public:
  explicit SideEffectBan(Interpreter& interpreter);
  SideEffectBan(const SideEffectBan&) = delete;
  ~SideEffectBan();

 private:
  language::Machine& machine_;
};

}  // namespace quarn
