/*
 * Starts routines and puts the machine's state back when they end. run_program gives a program a
 * scope of its own and lets find_routine see its routines, call_routine runs a routine for a
 * statement or a formula, and run_in_place runs code inside the run that is going on. Guard
 * objects hold the outer state, so it is restored even when an Error passes through.
 */
#include "platform/language/procedures/runner.h"

#include <algorithm>
#include <utility>

#include "platform/language/evaluation/machine.h"
#include "platform/language/procedures/activation.h"

namespace quarn::language {
namespace {

// Puts a RunState in force, and with it the routines of a program, if one is given.
class RunGuard {
 public:
  RunGuard(Machine& machine, RunState state, std::shared_ptr<const CompiledCode> program = nullptr)
      : machine_(machine), outer_(std::exchange(machine.run, state)), programs_(machine.running_programs.size()) {
    if (program) machine.running_programs.push_back(std::move(program));
  }
  RunGuard(const RunGuard&) = delete;
  ~RunGuard() {
    machine_.run = outer_;
    // Cuts back to the size noted before the push, which is right whether or not a program was
    // added.
    machine_.running_programs.resize(programs_);
  }

 private:
  Machine& machine_;
  RunState outer_;
  std::size_t programs_;
};

// Selects the selected table again, on the same record, so that a function cannot lead a formula astray.
class PlaceKeeper {
 public:
  explicit PlaceKeeper(Scope& scope) : scope_(scope) {
    if (!scope.selected()) return;
    // Shared ownership keeps the cursor's address from being reused if the table is closed
    // meanwhile, so the search in the destructor can't match another table.
    cursor_ = scope.selected()->shared_from_this();
    row_ = cursor_->row();
  }
  PlaceKeeper(const PlaceKeeper&) = delete;
  ~PlaceKeeper() {
    if (std::ranges::count(scope_.cursors(), cursor_) == 0) return;
    scope_.select(cursor_.get());
    cursor_->move_to(row_);
  }

 private:
  Scope& scope_;
  std::shared_ptr<Cursor> cursor_;
  Row row_ = kNoRow;
};

std::shared_ptr<const Routine> routine_of(const std::shared_ptr<const CompiledCode>& code, const std::string& name) {
  if (!code) return nullptr;
  const auto found = code->routines.find(name);
  if (found == code->routines.end()) return nullptr;
  // Points at the routine but shares ownership of the whole program, which therefore lives as long
  // as the result is held.
  return {code, &found->second};
}

Value run_in_frame(Machine& machine, const Routine& routine, std::vector<SharedVariable> arguments) {
  const VariableFrame frame(machine.interpreter);
  return Activation(machine, routine, std::move(arguments)).run();
}

}  // namespace

std::shared_ptr<const Routine> find_routine(const Machine& machine, const std::string& name) {
  // Goes from the innermost program outwards, so its routine hides those of the same name in outer
  // ones. Attached code comes last.
  for (auto code = machine.running_programs.rbegin(); code != machine.running_programs.rend(); ++code) {
    if (auto routine = routine_of(*code, name)) return routine;
  }
  return routine_of(machine.attached, name);
}

Value call_routine(const Setting& caller, const Routine& routine, std::vector<SharedVariable> arguments) {
  Machine& machine = caller.machine;
  if (caller.caller == Caller::Statement) return run_in_frame(machine, routine, std::move(arguments));
  const RunGuard guard(machine, {&caller.scope, machine.run.options, false, machine.run.main, machine.run.line});
  const PlaceKeeper place(caller.scope);
  return run_in_frame(machine, routine, std::move(arguments));
}

Value run_program(Machine& machine, std::shared_ptr<const CompiledCode> code, const RunOptions& options) {
  // Declared before the guard, so that machine.run stops pointing to it before it is destroyed.
  Scope scope;
  const RunGuard guard(machine, {&scope, &options, options.on_error != nullptr, &code->main}, code);
  machine.statements_until_poll = 0;
  std::vector<SharedVariable> arguments;
  for (const Value& argument : options.arguments) arguments.push_back(std::make_shared<Variable>(argument));
  return run_in_frame(machine, code->main, std::move(arguments));
}

void run_in_place(Machine& machine, const CompiledCode& code) {
  const RunGuard guard(machine, {machine.run.scope, machine.run.options, false, machine.run.main, machine.run.line});
  // No new VariableFrame is made, so the code runs in the variable frame already in force. Its own
  // routines are not added to running_programs either.
  Activation(machine, code.main, {}).run();
}

}  // namespace quarn::language
