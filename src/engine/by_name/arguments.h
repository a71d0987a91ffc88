// The arguments of routines that are called by name, whose options travel as control characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/language/call.h"

namespace quarn {

// An argument that is left out, or is no text, counts as empty.
std::string_view text_argument(const Call& call, std::size_t index);
// The same for a whole number; .T. counts as 1.
std::int64_t number_argument(const Call& call, std::size_t index);

// Whether text begins with the mark, which is then taken off.
bool take_mark(std::string_view& text, char mark);
// What follows the first mark in text, which then ends before it; nothing when there is no mark.
std::optional<std::string_view> take_after_mark(std::string_view& text, char mark);

// The marks that conditions, targets and key texts share.
inline constexpr char kFirstMark = '\x11';
inline constexpr char kSecondMark = '\x12';

struct KeyText {
  std::string condition_keys;
  std::string formula_keys;
};

// The condition's key pair, chr(18), and that of the formulas. A single pair serves both.
KeyText parse_key_text(std::string_view text);

}  // namespace quarn
