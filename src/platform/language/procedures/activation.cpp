/*
 * Runs one call of a routine by walking its compiled blocks. The action of each statement selects
 * an overload of run, and the Flow it returns tells the enclosing blocks and loops whether to go
 * on, leave the loop or return. Simple statements, conditions and loop heads are carried out
 * through attempt, which listens for Escape, lets the error handler choose between going on,
 * repeating and aborting, and reports the end of the statement. line_ is this routine's own
 * position; attempt copies it to the shared run.line only if the routine stands on the main
 * program's lines.
 */
#include "platform/language/procedures/activation.h"

#include <algorithm>
#include <exception>

#include "platform/language/evaluation/arrays.h"
#include "platform/language/evaluation/machine.h"
#include "platform/language/procedures/line_compiler.h"
#include "platform/language/procedures/simple_statements.h"
#include "platform/language/procedures/substitution.h"
#include "platform/language/procedures/table_statements.h"
#include "platform/text/chars.h"

namespace quarn::language {
namespace {

// poll_escape counts down from this, so that the surroundings are not asked at every statement.
constexpr int kStatementsPerPoll = 2000;

// However a statement ends, tells the run whose options ask for it.
class StatementEnd {
 public:
  explicit StatementEnd(const Machine& machine) : machine_(machine), exceptions_(std::uncaught_exceptions()) {}
  StatementEnd(const StatementEnd&) = delete;
  StatementEnd& operator=(const StatementEnd&) = delete;
  // Compares with the count at the start, so that a statement run while some other exception is
  // already unwinding does not pass for a failed one. An exception from after_statement would
  // leave a destructor and end the process.
  ~StatementEnd() {
    const RunOptions* options = machine_.run.options;
    const bool unwinding = std::uncaught_exceptions() > exceptions_;
    if (options && options->after_statement) options->after_statement(machine_.run.line, unwinding);
  }

 private:
  const Machine& machine_;
  int exceptions_;
};

// The routines of the program that the run was given stand on its lines; those of an attached file do not.
bool on_run_lines(const Machine& machine, const Routine& routine) {
  if (&routine == machine.run.main) return true;
  for (const auto& code : machine.running_programs) {
    if (&code->main != machine.run.main) continue;
    // Compared by address, since an attached file may have a routine of the same name.
    return std::ranges::any_of(code->routines, [&](const auto& entry) { return &entry.second == &routine; });
  }
  return false;
}

}  // namespace

Activation::Activation(Machine& machine, const Routine& routine, std::vector<SharedVariable> arguments)
    : machine_(machine),
      routine_(routine),
      arguments_(std::move(arguments)),
      on_run_lines_(on_run_lines(machine, routine)) {}

Value Activation::run() {
  const StackCheck check(machine_);
  const std::size_t caller_line = machine_.run.line;
  run(routine_.body);
  // What is left of the calling statement stands on its own line.
  machine_.run.line = caller_line;
  return result_;
}

Flow Activation::run(const Block& block) {
  for (const Statement& statement : block) {
    // Anything but Next leaves the block at once, so an Exit inside a nested Choice travels up to
    // the loop in repeat.
    if (const Flow flow = run(statement); flow != Flow::Next) return flow;
  }
  return Flow::Next;
}

Flow Activation::run(const Statement& statement) {
  // One compiled while it runs stands where its line stood.
  if (statement.line != 0) line_ = statement.line;
  return std::visit([&](const auto& action) { return run(statement.text, action); }, statement.action);
}

template <typename Simple>
Flow Activation::run(const std::string& text, const Simple& action) {
  attempt(text, [&] { perform(machine_, action); });
  return Flow::Next;
}

Flow Activation::run(const std::string& text, const Parameters& parameters) {
  const std::vector<std::string>& names = parameters.names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The pointer itself is passed on, so parameter and argument share one Variable and an
    // assignment to either shows in both. Names beyond the arguments get a fresh one.
    SharedVariable content = i < arguments_.size() ? arguments_[i] : std::make_shared<Variable>();
    machine_.variables.declare(machine_.variables.symbol(names[i]), parameters.visibility, std::move(content));
  }
  // A head without names may be followed by a parameters statement.
  if (!names.empty() && arguments_.size() > names.size()) {
    // Raised after the names are declared, so that the routine has its parameters if the handler
    // decides to go on.
    attempt(text, [&] { throw wrong_argument_count(routine_.name); });
  }
  return Flow::Next;
}

Flow Activation::run(const std::string& text, const Jump& jump) {
  // If the handler goes on after a failed result, the jump still takes place, with .F. as the
  // result.
  if (jump.result && !attempt(text, [&] { result_ = jump.result->evaluate(machine_); })) result_ = false;
  return jump.flow;
}

Flow Activation::run(const std::string& text, const Deferred& deferred) {
  std::optional<Statement> statement;
  attempt(text, [&] {
    // Substituted and compiled each time it is reached, so within a loop the statement follows the
    // current values. One pass is all: text that still holds a substitution afterwards is a syntax
    // error.
    const std::string line = substituted(machine_, text);
    if (has_substitution(line)) throw syntax_error(line);
    if (!is_blank(line)) statement.emplace(Statement{line, compile_line(line, deferred.in_loop)});
  });
  // Runs outside the attempt above, as the compiled statement makes its own. Otherwise its failure
  // would reach the handler a second time, and a Retry there would compile it again.
  return statement ? run(*statement) : Flow::Next;
}

Flow Activation::run(const std::string&, const Choice& choice) {
  for (const Branch& branch : choice.branches) {
    bool taken = true;
    const auto decide = [&] { taken = branch.condition->evaluate(machine_).logical(); };
    line_ = branch.line;
    // A branch without a condition is taken as it comes. If a condition fails and the handler goes
    // on, the whole choice is left, without trying later branches.
    if (branch.condition && !attempt(branch.text, decide)) break;
    if (taken) return run(branch.body);
  }
  return Flow::Next;
}

Flow Activation::run(const std::string& text, const WhileLoop& loop) {
  return repeat(text, loop.body, [&] { return loop.condition.evaluate(machine_).logical(); });
}

Flow Activation::run(const std::string& text, const ForLoop& loop) {
  Variables& variables = machine_.variables;
  Symbol& counter = variables.symbol(loop.counter);
  Decimal last;
  Decimal step;
  bool started = false;
  // Runs in the first check, hence within attempt. started is set only after all three values are
  // known, so a Retry after a failed one evaluates them all again.
  const auto start = [&] {
    const Decimal first = loop.first.evaluate(machine_).number();
    last = loop.last.evaluate(machine_).number();
    step = loop.step.evaluate(machine_).number();
    started = true;
    return first;
  };
  return repeat(text, loop.body, [&] {
    // The counter is read back from its variable, so changes made by the body count. It is
    // assigned before the test: a loop from 1 to 2 runs for 1 and 2 and leaves the counter at 3.
    const Decimal next = started ? plain_value(*variables.get(counter)).number() + step : start();
    variables.assign(counter, Value(next));
    return step.is_negative() ? next >= last : next <= last;
  });
}

Flow Activation::run(const std::string& text, const ScanLoop& loop) {
  std::optional<RangeWalk> walk;
  return repeat(text, loop.body, [&] {
    // Built in the first check so that a failing range reaches the error handler; the walk then
    // stays empty and a Retry builds it anew. Later checks advance the same walk.
    if (!walk) walk.emplace(machine_, loop.range);
    return walk->advance();
  });
}

template <typename GoesOn>
Flow Activation::repeat(const std::string& head, const Block& body, GoesOn goes_on) {
  const std::size_t head_line = line_;
  // The head runs again after the body, whose statements stand on other lines.
  const auto goes_on_at_head = [&] {
    line_ = head_line;
    bool again = false;
    // A head that failed ends the loop when the handler goes on, since there is no answer to
    // whether the body should run.
    return attempt(head, [&] { again = goes_on(); }) && again;
  };
  while (goes_on_at_head()) {
    const Flow flow = run(body);
    if (flow == Flow::Return) return flow;
    // The loop itself then gives Next, so that an enclosing loop carries on.
    if (flow == Flow::Exit) break;
  }
  return Flow::Next;
}

template <typename Step>
bool Activation::attempt(const std::string& text, Step step) {
  if (on_run_lines_) machine_.run.line = line_;
  // Stands outside the repetition, so a statement that is retried is reported once, when it
  // finally ends.
  const StatementEnd end(machine_);
  for (;;) {
    poll_escape();
    try {
      step();
      // Escape pressed during a call that may have taken long is heard while its statement is still the one running.
      if (machine_.statements_until_poll <= 0) poll_escape();
      return true;
    } catch (Error& error) {
      // Without a handler, the innermost statement keeps its claim while the Error passes
      // outwards. With one, the text of a mere expression gives way to the whole statement about
      // which the handler decides.
      if (error.statement().empty() || machine_.run.handling_errors) {
        error.set_statement(text);
        error.set_line(machine_.run.line);
      }
      if (!machine_.run.handling_errors) throw;
      // handling_errors must be set only while options with an on_error are in place, as neither
      // is checked here. Retry matches no test below and so runs the step again.
      const ErrorAction action = machine_.run.options->on_error(error);
      if (action == ErrorAction::Abort) throw Aborted();
      if (action == ErrorAction::GoOn) return false;
    }
  }
}

void Activation::poll_escape() {
  if (--machine_.statements_until_poll > 0) return;
  // Refilled before asking, so that statements run by on_escape start with a full count.
  machine_.statements_until_poll = kStatementsPerPoll;
  if (!machine_.surroundings->poll_escape()) return;
  const RunOptions* options = machine_.run.options;
  if (!options || !options->on_escape || options->on_escape()) throw Aborted();
}

}  // namespace quarn::language
