// The text that stands for the table files which the user has picked in the expression builder.
#pragma once

#include <span>
#include <string>

#include "core/context.h"
#include "definitions/builder/request.h"

namespace quarn {

// Their sum or, if the user prefers it in a list, one summary by element on each line. Names that would confuse an
// expression are reported. Empty when nothing is to be inserted.
std::string picked_tables_text(Context& context, const BuilderRequest& request, std::span<const Path> files);

// How an expression names a table that is open in an editor.
std::string open_table_name(const Context& context, const Path& table);

}  // namespace quarn
