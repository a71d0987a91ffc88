// &name, &name. and &array(i,j): a variable's text becomes part of the statement, anywhere outside literals.
#pragma once

#include <string>
#include <string_view>

namespace quarn::language {

struct Machine;

bool has_substitution(std::string_view text);
// The text that is put in is not searched again.
std::string substituted(Machine& machine, std::string_view text);

}  // namespace quarn::language
