// The favourite folders, files and record sets as the text in which the user edits them, one a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

std::string favourites_text(const std::vector<std::string>& favourites);
// text with entry as a new last line.
std::string with_favourite(std::string_view text, std::string_view entry);
// The lines as they were typed, without blank ones and without those that repeat an earlier one but for final blanks.
std::vector<std::string> favourites_in(std::string_view text);

}  // namespace quarn
