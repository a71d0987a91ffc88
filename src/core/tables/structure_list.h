// The fields of a named table, for lists and messages.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "platform/table/table.h"

namespace quarn {

struct TableStructure {
  std::vector<Field> fields;
  Row record_count = 0;
};

// From the editor that holds the table, else from its header. When neither can be had, says so and gives nothing.
std::optional<TableStructure> dbfstruto(Context& context, std::string_view name);

}  // namespace quarn
