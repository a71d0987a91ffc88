// The fields of a table as one text: 姓名 C(8),金额 N(10,2),入职 D.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/table/table.h"

namespace quarn {

// An empty table of those fields; nothing unless every item is a valid definition and together they can form a table.
std::optional<Table> parse_structure_text(std::string_view text);

// Every type with its width, and with its decimals unless they are 0.
std::string structure_text(std::span<const Field> fields);

}  // namespace quarn
