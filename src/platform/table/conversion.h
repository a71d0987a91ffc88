// Values on their way into a column of another type.
#pragma once

#include <span>

#include "platform/table/column.h"

namespace quarn {

// Anything becomes its display text; a text is read as a number, date or logical; a logical is 1 or 0. What has no
// meaning in the new type becomes empty.
Value convert_value(const Value& value, ValueType type);

// The narrowest column that holds the values whole: a memo for texts beyond 254 bytes, C(1) for no values. Numbers lose
// decimals where 20 characters are too few. Throws the type mismatch Error when the types differ, or the overflow
// Error.
Column column_holding(std::string_view name, std::span<const Value> values);

}  // namespace quarn
