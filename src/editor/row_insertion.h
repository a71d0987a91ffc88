// New blank rows in an editor, and the ways of filling them from another row.
#pragma once

#include "editor/document.h"

namespace quarn {

// Whether moving past the last row adds one.
bool grid_adds_rows(const Document& document);

enum class InsertAt { Before, After };

// Inserts a row beside the current one, makes it current and runs the formulas of a new row. It copies that row if the
// table is set to; else, in a related window, it takes the values of the master's row.
void insertrecord(Document& document, InsertAt where);

// The row that moving past the last one adds. Its formulas are left to the move.
void append_grid_row(Document& document);

// Copies every value of one record into another, and remembers them.
void copyfromlastrec(Document& document, Row from, Row to);

// Fills the current row from a record of source, by field name, and runs every formula on it. A record past the end
// empties those columns.
void thengather(Document& document, const Table& source, Row record);

// Deletes the current row without a question.
void deletecurrentrecord(Document& document);

}  // namespace quarn
