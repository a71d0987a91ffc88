// Between the value of a cell and the text in which the user reads and types it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/document.h"

namespace quarn {

// Without trailing blanks. A number that was never entered shows as nothing, as does a column without a field.
std::string cell_text(const Document& document, Cell cell);

// Nothing when text spells no value of the field's type. A blank text is the empty value.
std::optional<Value> parse_cell_text(const Field& field, std::string_view text);

}  // namespace quarn
