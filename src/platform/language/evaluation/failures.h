// The errors that several parts of the language raise, and the limits behind them.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/text/error.h"
#include "platform/value/decimal.h"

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
// The same number where a whole number, a date or a text is to be made of it: there is none that it stands for.
Error unusable_number();
// number itself; throws unusable_number() when it is not finite.
const Decimal& finite(const Decimal& number);

// Throws before a text of absurd size is made.
void check_text_size(std::size_t size);

}  // namespace quarn::language
