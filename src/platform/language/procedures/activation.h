// One running routine: the flow of control through its statements, with error handling and the Escape poll.
#pragma once

#include "platform/language/procedures/statement.h"

namespace quarn::language {

class Activation {
 public:
  Activation(Machine& machine, const Routine& routine, std::vector<SharedVariable> arguments);

  // Gives what the routine returns, else .T.
  Value run();

 private:
  Flow run(const Block& block);
  Flow run(const Statement& statement);
  template <typename Simple>
  Flow run(const std::string& text, const Simple& action);
  Flow run(const std::string& text, const Parameters& parameters);
  Flow run(const std::string& text, const Jump& jump);
  Flow run(const std::string& text, const Deferred& deferred);
  Flow run(const std::string& text, const Choice& choice);
  Flow run(const std::string& text, const WhileLoop& loop);
  Flow run(const std::string& text, const ForLoop& loop);
  Flow run(const std::string& text, const ScanLoop& loop);

  // Runs the body as long as goes_on gives true.
  template <typename GoesOn>
  Flow repeat(const std::string& head, const Block& body, GoesOn goes_on);
  // Does one step of a statement under the run's error handler. False when it failed and the run goes on: the whole
  // statement is then left, with any block that it has.
  template <typename Step>
  bool attempt(const std::string& text, Step step);
  void poll_escape();

  Machine& machine_;
  const Routine& routine_;
  std::vector<SharedVariable> arguments_;
  Value result_ = true;
  std::size_t line_ = 0;  // of the statement that is running
  // Whether the routine is one of the program that the run was given, whose lines the run's errors name.
  bool on_run_lines_;
};

}  // namespace quarn::language
