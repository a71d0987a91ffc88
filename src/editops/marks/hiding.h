// Hiding and showing rows and columns by their marks. What is hidden keeps its mark.
#pragma once

#include "editor/document.h"

namespace quarn {

enum class MarkedRows { ShowOnly, Hide, ShowAgain };

// The first two narrow the view, whatever filter made it, and leave a condition filter in force.
void displaymarkrow(Document& document, MarkedRows action);

enum class ColumnHiding { ShowAll, HideMarked, HideUnmarked };

// HideMarked acts on whole columns only, not on those of a block.
void hidecolumn(Document& document, ColumnHiding action);

bool has_hidden_columns(const Document& document);

}  // namespace quarn
