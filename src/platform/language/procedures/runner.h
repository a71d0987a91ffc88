// The ways into compiled code. Each sets up the variables, tables and error handling that the code runs with.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/language/evaluation/node.h"
#include "platform/language/evaluation/variables.h"
#include "platform/language/interpreter.h"

namespace quarn::language {

struct Routine;

// Looks in the running programs, the latest first, then in the attached file. name is in lower case.
std::shared_ptr<const Routine> find_routine(const Machine& machine, const std::string& name);

// Runs a routine among its caller's tables. A caller from outside finds them as it left them.
Value call_routine(const Setting& caller, const Routine& routine, std::vector<SharedVariable> arguments);

// Runs the main statements with variables and tables of their own.
Value run_program(Machine& machine, std::shared_ptr<const CompiledCode> code, const RunOptions& options);

// Runs the main statements with the current variables and tables.
void run_in_place(Machine& machine, const CompiledCode& code);

}  // namespace quarn::language
