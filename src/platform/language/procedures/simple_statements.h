// Runs the statements that always go on with the next one. Failures are thrown as Error.
#pragma once

#include "platform/language/procedures/statement.h"

namespace quarn::language {

void perform(Machine& machine, const Assignment& assignment);
void perform(Machine& machine, const Evaluation& evaluation);
void perform(Machine& machine, const Declaration& declaration);
void perform(Machine& machine, const Release& release);
void perform(Machine& machine, const Print& print);
[[noreturn]] void perform(Machine& machine, const Failure& failure);

// Sends one statement's output to the run, or else to the surroundings.
void write_output(Machine& machine, std::string_view text);

}  // namespace quarn::language
