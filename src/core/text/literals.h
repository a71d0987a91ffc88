// Hiding the literals of an expression from a search.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

// Overwrites each literal, delimiters included, with the repeated mask, so that all positions stay; an empty mask
// removes the literals. From an opening delimiter without a partner on, the text is left as it is.
std::string transtringto0(std::string_view text, std::string_view mask = {});
// The same for quoted literals only. Here a blank mask removes them too.
std::string transtringto1(std::string_view text, std::string_view mask = {});

}  // namespace quarn
