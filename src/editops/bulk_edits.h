// What the operations that write many cells, rows or columns at once have in common.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document.h"

namespace quarn {

// As Document::write_cells, but when write throws no cell has changed. The names it writes take their elements' keys
// with them (pair_written_names); when one cannot, the user is told, nothing is written and nothing is returned. Else
// the display positions of the columns so filled besides those that write wrote. operation names it in that message.
std::optional<std::vector<std::size_t>> write_all_or_none(Document& document, const std::function<void(Table&)>& write,
                                                          std::string_view operation);

// Has the next move run every input check, and the look-up of element names be made anew.
void note_new_data(Document& document);

// The beginning of a field's name, followed by the first number that makes it the name of no column.
std::string numbered_column_name(const Document& document, std::string_view field);

// Inserts a column with a value for each record at that display position.
void insert_bound_column(Document& document, std::size_t position, Column values);

}  // namespace quarn
