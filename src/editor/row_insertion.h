// New blank rows in an editor, and the ways of filling them from another row.
#pragma once

#include <optional>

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

// The value of a source record for a column of the wanted type; texts and numbers stand in for each other. A record
// past the end gives an empty value.
std::optional<Value> gathered_value(const Column& source, Row record, ValueType wanted);
// False, after a message naming the width, when the document's key or name field would cut the source record's value.
bool holds_element(Document& document, const Table& source, Row record);

// Fills the current row from a record of source, by field name, and runs every formula on it. A record past the end
// empties those columns.
void thengather(Document& document, const Table& source, Row record);

// Deletes the current row without a question.
void deletecurrentrecord(Document& document);

}  // namespace quarn
