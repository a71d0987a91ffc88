// Compiles what stands on one line. All of these throw Error for a line that is wrong.
#pragma once

#include <string_view>

#include "platform/language/procedures/clause.h"
#include "platform/language/procedures/statement.h"

namespace quarn::language {

// Any statement that has no block.
Action compile_line(std::string_view text, bool in_loop);

// The first line of a do while, for or scan statement, with its body.
Action compile_loop(std::string_view head, Block body);

// A comma list of plain names.
std::vector<std::string> compile_names(std::string_view list);

}  // namespace quarn::language
