// Filling and blanking the marked cells.
#pragma once

#include <set>
#include <utility>

#include "editor/document.h"

namespace quarn {

enum class FillKind { Blank, HeadValue, Increment, Negate };

// Cells, as record and display position, that a fill leaves as they are: those of a cut block whose values found no
// place where they were pasted.
using KeptCells = std::set<std::pair<Row, std::size_t>>;

// Fills the marked columns or the block, each column from its own top cell, and runs the formulas that they trigger.
// Several columns are filled only after a question; computed columns and the elements' key are refused. A cell that
// cannot take its value, a number or a counted text grown too wide, keeps its own, and one message at the end counts
// such cells and names the first.
void clearcolumn(Document& document, FillKind kind);

// The blank fill of the block that has been cut, but for the cells in kept.
void clear_cut_block(Document& document, const KeptCells& kept);

// Blanks in records, a copy of the editor's table, the cells that clearcolumn would.
void blank_marked_cells(const Document& document, Table& records, const KeptCells& kept = {});

// Blanks the marked rows that are shown, in every column but the elements' key. No formula runs.
void clearmarkrow(Document& document);

}  // namespace quarn
