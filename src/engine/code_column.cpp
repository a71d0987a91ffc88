/*
 * Stores in one column the character_codes of another column's texts, row by row, deleted records
 * included, ignoring trailing blanks.
 */
#include "engine/code_column.h"

#include "platform/text/chars.h"

namespace quarn {

void hzdmreplace1(Table& table, std::size_t text_column, std::size_t code_column, CharacterCode code) {
  for (Row row = 0; row < table.row_count(); ++row) {
    table.set(row, code_column, character_codes(trim_right(table.column(text_column).cell(row)), code));
  }
}

}  // namespace quarn
