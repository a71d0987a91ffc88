// Adding and changing the columns of an editor.
#pragma once

#include "editor/document.h"

namespace quarn {

bool has_room_for_column(const Document& document);

// Inserts a column behind the given one, or else at the left edge, with a blank field of a name of its own, as the field
// dialog proposes it for a new column.
void insertcolumn(Document& document, std::optional<std::size_t> after);

// Gives a column without a field a blank one; of any other, converts the values to the field, and carries a new name
// into the table's settings. A value that has no meaning in the new type becomes empty, and a text is cut. Throws the
// overflow Error, changing nothing, when a number does not fit.
void editcolumn(Document& document, std::size_t column, const Field& field);

// Adds, at the end, a blank column for each field of source that the editor lacks, for as long as there is room.
void add_missing_columns(Document& document, const Table& source);

}  // namespace quarn
