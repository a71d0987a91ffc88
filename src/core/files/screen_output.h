// Showing a whole text file or table in the screen log.
#pragma once

#include <string_view>

#include "core/context.h"

namespace quarn {

class Table;

// Under a heading line. Shows a message when the file cannot be read.
void textfiletoscreen(Context& context, const Path& file);
// The same for a text that was never written to a file.
void text_to_screen(Context& context, std::string_view text);
// The record numbers and values in columns under the field names; "记录数为0个" for a table without records.
void table_to_screen(Context& context, const Table& table);

}  // namespace quarn
