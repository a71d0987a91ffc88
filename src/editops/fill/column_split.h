// Splitting the texts of a column into two new columns behind it. Rows that are not shown stay empty in both. A split
// for which the table has no room is refused with a message.
#pragma once

#include <cstddef>
#include <string_view>

#include "editor/document.h"

namespace quarn {

// The first part ends with the first occurrence of separator.
void split_column_after(Document& document, std::size_t column, std::string_view separator);
// The first part is the whole characters within that many bytes.
void split_column_at(Document& document, std::size_t column, std::size_t position);
// The first part ends where ASCII first gives way to Chinese, or Chinese to ASCII.
void split_column_by_script(Document& document, std::size_t column);

}  // namespace quarn
