// Text with a record on each line, made into a table.
#pragma once

#include <string_view>

#include "platform/table/table.h"

namespace quarn {

enum class TextLayout { AsWritten, Transposed };

// Cells are separated by tabs, failing those by blanks, failing those by commas; a single line of commas makes one
// column. The first line decides the number of columns, which are named 第001列, 第002列, … and are as wide as needed.
Table createlssjkfromstr(std::string_view text, TextLayout layout = TextLayout::AsWritten);

}  // namespace quarn
