// The state behind an Interpreter, which expressions and procedures share.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/language/evaluation/failures.h"
#include "platform/language/evaluation/variables.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/language/surroundings.h"

namespace quarn::language {

struct Routine;

// What holds for the statements that are running now.
struct RunState {
  Scope* scope;
  const RunOptions* options = nullptr;
  bool handling_errors = false;
  const Routine* main = nullptr;  // of the program that the run was given
  std::size_t line = 0;  // of the running statement on the lines of main's program, which the run's errors carry
};

struct Machine {
  explicit Machine(Interpreter& owner) : interpreter(owner) {}

  Interpreter& interpreter;
  Surroundings plain_surroundings;
  Surroundings* surroundings = &plain_surroundings;
  Registry functions;
  Ban ban;
  Variables variables{ban};

  std::shared_ptr<const CompiledCode> attached;
  std::vector<std::shared_ptr<const CompiledCode>> running_programs;
  Scope idle_scope;  // serves while no program runs
  RunState run{&idle_scope};
  int statements_until_poll = 0;
  std::uintptr_t stack_start = 0;  // where the outermost StackCheck stands
};

// Stands in everything that can recurse. It measures the stack itself, because the registered functions through which
// a recursion may lead take unknown amounts of it.
class StackCheck {
 public:
  explicit StackCheck(Machine& machine) : start_(machine.stack_start), outermost_(start_ == 0) {
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (outermost_) start_ = here;
    if (start_ > here + kStackAllowance) throw too_deep();
  }
  StackCheck(const StackCheck&) = delete;
  ~StackCheck() {
    if (outermost_) start_ = 0;
  }

 private:
  static constexpr std::uintptr_t kStackAllowance = 3 << 20;

  std::uintptr_t& start_;
  bool outermost_;
};

}  // namespace quarn::language
