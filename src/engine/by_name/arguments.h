// The arguments of routines that are called by name, whose options travel as control characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/marks.h"
#include "platform/language/call.h"

namespace quarn {

// An argument that is left out, or is no text, counts as empty.
std::string_view text_argument(const Call& call, std::size_t index);
// The same for a whole number; .T. counts as 1.
std::int64_t number_argument(const Call& call, std::size_t index);
// The table that is open under alias; the selected one for a blank alias. Throws Error when there is none.
const Table& aliased_table(Call& call, std::string_view alias);

// The marks that conditions, targets and key texts share.
inline constexpr char kFirstMark = '\x11';
inline constexpr char kSecondMark = '\x12';

struct KeyText {
  std::optional<std::string> condition_keys;  // nothing when one pair serves both
  std::string formula_keys;
};

// The condition's key pair, chr(18), and that of the formulas.
KeyText parse_key_text(std::string_view text);

}  // namespace quarn
