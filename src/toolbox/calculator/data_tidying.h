// Rearranging pasted data in the calculator's work area. The lines of every result end in CR alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/lists.h"

namespace quarn {

enum class NumberSplit {
  Pairs,  // a line for each text and its number, in the order in which the first two stand
  Cells,  // a tab wherever a text and a number meet
};

std::string transtringnumber(std::string_view text, NumberSplit way);

enum class ColumnEdit { KeepFirst, DeleteColumn, DeletePositions };

// Edits tab-separated lines. The selection, given by its start and length in bytes, tells the column and the positions.
std::string eraseandleft(std::string_view text, ColumnEdit way, std::size_t start, std::size_t length);

// The items of a selection in another order. The line breaks with which the selection begins and ends stay where they
// are, so that the lines before and after it stay lines of their own.
std::string reordered_selection(std::string_view selection, std::string_view separator, ItemOrder order);

// A spreadsheet's clipboard text without the quotes around those cells that hold line breaks.
std::string without_cell_quotes(std::string_view clipboard);

}  // namespace quarn
