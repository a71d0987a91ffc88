// The functions that the language has by itself. docs/language.md lists them.
#pragma once

#include "platform/language/registry.h"

namespace quarn::language {

struct Machine;

void add_builtins(Machine& machine);

void add_text_builtins(Registry& functions);
void add_number_builtins(Registry& functions);
void add_date_builtins(Machine& machine);

}  // namespace quarn::language
