// Adding, changing and deleting the columns of an editor. Each change marks the document changed.
#pragma once

#include "editor/document.h"

namespace quarn {

bool has_room_for_column(const Document& document);

// Inserts a column without a field at that display position.
void insertcolumn(Document& document, std::size_t position);

// Gives a column without a field a blank one; of any other, converts the values to the field, and carries a new name
// into the table's settings. A value that has no meaning or no room in the new field becomes empty.
void editcolumn(Document& document, std::size_t column, const Field& field);

// Adds, at the end, a blank column for each field of source that the editor lacks, for as long as there is room.
void add_missing_columns(Document& document, const Table& source);

// Deletes the marked columns after a question. One that the table cannot do without is reported, and stays.
void dodeletecolumn(Document& document);

}  // namespace quarn
