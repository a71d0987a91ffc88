// What the script editor's commands do with the files that a script names.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"

namespace quarn {

// Writes the quick summary of an index row's file to the screen log, or else why there is none.
void totaldbfinjljfromlist(Context& context, std::string_view file);

// The same for each existing table in the record sets of a block.
void totaldbfinjlj(Context& context, std::string_view block);

// The existing files that a piece of a script names, one a line.
std::string files_in_selection(Context& context, std::string_view selection);

}  // namespace quarn
