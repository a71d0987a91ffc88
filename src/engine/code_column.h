// Filling a column with the typing or sorting codes of another column's texts.
#pragma once

#include <cstddef>

#include "core/text/character_codes.h"
#include "platform/table/table.h"

namespace quarn {

// Sets the text column code_column of every record to the character_codes of its text, cut to the column's width.
void hzdmreplace1(Table& table, std::size_t text_column, std::size_t code_column, CharacterCode code);

}  // namespace quarn
