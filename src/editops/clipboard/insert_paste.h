// Inserting the rows or whole columns of the internal clipboard into an editor.
#pragma once

#include "editops/clipboard/column_paste.h"
#include "editor/row_insertion.h"

namespace quarn {

// Inserts them beside the current row or column. A cut moves rows, and within one editor also columns.
void insert_paste(Document& target, InsertAt where, const AskKeyPair& ask_key_pair);

}  // namespace quarn
