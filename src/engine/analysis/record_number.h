// Giving the pseudo-field ____记录号 the meaning "row of the view" before an editor's expression is evaluated.
#pragma once

#include <string>
#include <string_view>

#include "engine/written_text.h"

namespace quarn {

// Writes replacement (a row number or an expression) for each ____记录号 that belongs to no record set. As a field of
// the editor's current record it becomes the row number in parentheses, or else that record's row-number column.
// With pieces, the rewritten text is also added to them, piece by piece.
std::string reploutsidejlh(std::string_view text, std::string_view replacement, ResolvedText* pieces = nullptr);

}  // namespace quarn
