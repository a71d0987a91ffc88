// The rules behind the tools of the expression box's menu.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"

namespace quarn {

// A stretch of the box's text, and what is to stand in its place.
struct BoxEdit {
  std::size_t start = 0;
  std::size_t length = 0;
  std::string text;
};

enum class ItemSeparator { None, Comma, LineBreak };

ItemSeparator separator_of(std::string_view text);

// Turns the sum of record sets around the selection into one summary by key for each summand, each ready for a field.
// Nothing when the selection does not lie in whole record sets.
std::optional<BoxEdit> changeintojljlist(std::string_view text, std::size_t start, std::size_t length,
                                         std::string_view key);

// The existing table files that the record sets of text name, one a line.
std::string table_files_named(Context& context, std::string_view text);

}  // namespace quarn
