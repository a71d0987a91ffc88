// Making a new name from what the wildcards of a pattern match in an old one: "r12.txt", "r*.txt" and "*.bak" give
// "12.bak".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/chars.h"

namespace quarn {

// Stand for a "?" and a "*" that are ordinary characters, in any of the texts below.
inline constexpr char kLiteralQuestionMark = '\x05';
inline constexpr char kLiteralStar = '\x06';

// Turns each "?" and "*" into its stand-in, and back.
std::string protect_wildcards(std::string_view text);
std::string restore_wildcards(std::string_view text);

// Parts of the name, in the order of the pattern's wildcards.
struct WildcardTexts {
  std::vector<std::string_view> stars;
  std::vector<std::string_view> question_marks;
};

// Stars in a row count as one. Each star takes as little as it can, except the last. Where name stops matching, the
// remaining wildcards get no text.
WildcardTexts wildcard_texts(std::string_view name, std::string_view pattern, Case letters = Case::Exact);

// Fills target from name, which should match pattern. In target,
//   * and ?              take the text of the pattern's next star or question mark, or else vanish;
//   !!* and !!?          take it too, but write nothing;
//   {$2*$} and {$2?$}    take that of the second one, which the plain forms then pass over, or else become {$2$}.
std::string transtringwildcardto(std::string_view name, std::string_view pattern, std::string_view target,
                                 Case letters = Case::Exact);

}  // namespace quarn
