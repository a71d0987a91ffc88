// Edits of the texts in one column: of the marked rows that are shown or, without any, of all shown rows. Positions
// count bytes, but no character is cut in two. No formula runs.
#pragma once

#include <cstddef>
#include <string_view>

#include "editor/document.h"

namespace quarn {

void align_column_right(Document& document, std::size_t column);
void align_column_left(Document& document, std::size_t column);
void replace_in_column(Document& document, std::size_t column, std::string_view from, std::string_view to);
void overwrite_in_column(Document& document, std::size_t column, std::size_t start, std::size_t length,
                         std::string_view text);

}  // namespace quarn
