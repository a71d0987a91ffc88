// The errors that several parts of the language raise, and the limits behind them.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/text/error.h"

namespace quarn::language {

// How deep parentheses, calls and blocks may nest.
inline constexpr int kMaxNesting = 200;

Error type_mismatch();
// rest is the text from the place of the mistake on.
Error syntax_error(std::string_view rest);
Error bad_argument(std::string_view function);
Error wrong_argument_count(std::string_view function);
Error unknown_name(std::string_view name);
Error unknown_alias(std::string_view alias);
Error too_deep();
// A number that is not finite, such as a quotient by zero, met in a comparison: it has no place in the order.
Error incomparable_number();

// Throws before a text of absurd size is made.
void check_text_size(std::size_t size);

}  // namespace quarn::language
