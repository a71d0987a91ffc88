// Marking rows, whole columns and blocks. Row marks and column marks exclude each other, and every change of the marks
// takes them off the internal clipboard. Columns are display positions.
#pragma once

#include <cstddef>
#include <vector>

#include "editor/document.h"

namespace quarn {

// Toggles the mark of the current row.
void markrow(Document& document);
// Marks the shown rows between two records, both included, and shows the totals.
void mark_rows_between(Document& document, Row one_record, Row other_record);
// Marks every shown row, and shows the totals.
void mark_shown_rows(Document& document);
// Marks the run of unmarked rows around the current one, which must not be marked.
void fromtomarkrow(Document& document);
// After a change of the view: marked rows that were hidden form a selection again once they are shown.
void resume_row_marks(Document& document);

// Toggles the mark of a whole column. This and the next two show the totals.
void markcolumn(Document& document, std::size_t column);
// Marks the columns from the one last marked up to this one.
void mark_columns_up_to(Document& document, std::size_t column);
// Marks the run of unmarked columns around this one.
void pastecolumn(Document& document, std::size_t column);

// The first call sets the corner of a block. Each further one marks the block between the previous cell and this one,
// which becomes current, and shows the totals.
void markblock(Document& document, Cell cell);
// What a move with Shift held does: marks the block from the corner, or without one from the cell that was left.
void extend_block(Document& document, Cell left, Cell entered);
// Marks the block between two cells, of which the second becomes its corner.
void mark_block_between(Document& document, Cell first, Cell corner);

// Clears the marks that can be seen; hidden rows and columns keep theirs.
void markblockclear(Document& document);
// Clears every mark.
void clearmarkblock(Document& document);

// Whether the cell is painted as marked.
bool cell_is_marked(const Document& document, Cell cell);
// The columns of the selection that are not hidden, from left to right. While rows are marked, that is all of those.
std::vector<std::size_t> marked_shown_columns(const Document& document);
// Those of them that have a field.
std::vector<std::size_t> marked_bound_columns(const Document& document);

}  // namespace quarn
