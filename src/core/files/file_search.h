// Searching any file for a text, as GBK and as UTF-16, at every byte offset and ignoring the case of Latin letters.
// Files are read block by block, so their size does not matter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"

namespace quarn {

// Each byte below 32 becomes a blank.
std::string change31tospace(std::string_view text);

// An excerpt that begins at the first occurrence, of the UTF-16 form if there is one; nothing when there is none.
// Throws Error when the file cannot be read.
std::optional<std::string> searchcharinfile(Context& context, std::string_view text, const Path& file);

// Numbered excerpts of all occurrences of each blank-separated word; empty when there are none, or the file cannot be
// read.
std::string search_char_all(Context& context, std::string_view words, const Path& file);

}  // namespace quarn
