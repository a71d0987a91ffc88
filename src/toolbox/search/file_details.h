// The description of one row of the file search: a table, another file or a folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolbox/search/search_list.h"

namespace quarn {

// After a content filter, a table's details also list all occurrences of words. Nothing, after a message, when the row
// names nothing any more.
std::optional<std::string> found_file_details(Context& context, const SearchList& list, std::size_t position,
                                              std::string_view words);

}  // namespace quarn
