// The literals of the language: writing data as one, and hiding those of an expression from a search.
#pragma once

#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace quarn {

// An expression that gives exactly this text, whatever it holds, and that no scanner misreads. Ordinary text is simply
// put between double quotes. Otherwise pieces are joined by "+": a double quote or a control character is written as
// chr(n), and "{{" is split between two pieces so that it starts no template.
std::string text_literal(std::string_view text);
// The same for a value of any type. Throws the overflow Error for a number that is not finite.
std::string value_literal(const Value& value);

// Overwrites each literal, delimiters included, with the repeated mask, so that all positions stay; an empty mask
// removes the literals. From an opening delimiter without a partner on, the text is left as it is.
std::string transtringto0(std::string_view text, std::string_view mask = {});
// The same for quoted literals only. Here a blank mask removes them too.
std::string transtringto1(std::string_view text, std::string_view mask = {});

}  // namespace quarn
