// The column that an editor's search bar looks in.
#pragma once

#include <string>

#include "editor/document.h"

namespace quarn {

// Where a search starts: in the elements' name column if the table has one, else in the current column.
std::size_t initial_search_column(const Document& document);

// The search box's tool tip; empty for a memo.
std::string showsearchtexttooltiptext(const Document& document, std::size_t column);

}  // namespace quarn
