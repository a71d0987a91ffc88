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

// A text from elsewhere as it would be typed into a field of the type: spreadsheets copy numbers with separators
// between the thousands, and logicals as words.
std::string as_typed(ValueType type, std::string_view text);

// A value pasted into a field, from the clipboard or from a cell of another table: a text is read as typed into the
// field. Nothing when it spells no value of the field's type.
std::optional<Value> pasted_value(const Field& field, const Value& value);

}  // namespace quarn
