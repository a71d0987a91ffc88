// The summary of a table of amounts to be supplemented or deducted.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"
#include "platform/table/table.h"

namespace quarn {

// Lines ended by CR LF: the totals of each processing pass, or of each field when the table records no passes, and a
// warning about empty element keys. name, which may be empty, stands in the heading. Deleted records count.
std::string sumdeduct0(const Context& context, const Table& table, std::string_view name);

// Logs that summary of each table file in a list with one a line, or else that it cannot be summed up.
void sumtalkdeduct(Context& context, std::string_view files);

}  // namespace quarn
