// Groups the lines of a program into routines and blocks.
#pragma once

#include <string_view>

#include "platform/language/procedures/statement.h"

namespace quarn::language {

// A bad line becomes a Failure and is listed. So does a block, as a whole, that has a bad head or no end.
CompiledCode compile(std::string_view source);

}  // namespace quarn::language
