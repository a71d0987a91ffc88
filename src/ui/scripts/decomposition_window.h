// The window that lists, for one table of a script, each field with the expressions that compute it from record sets.
#pragma once

#include <string_view>

namespace quarn {

struct Shell;

// It is modal, and does not open when the script's statements cannot be found out.
void show_formula_decomposition(Shell& shell, std::string_view script);

}  // namespace quarn
