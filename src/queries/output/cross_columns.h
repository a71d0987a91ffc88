// Computing the columns of a cross table.
#pragma once

#include <string>
#include <vector>

#include "core/accessory/query_settings.h"
#include "engine/engine.h"

namespace quarn {

struct CrossColumn {
  std::string name;    // a field's, or a code such as b001002003: column group item 1, its value 2, body total 3
  std::string header;  // says in full what the column holds
  Column cells;
};

// The row groups, their counts when there are column groups, and the body. Fails when they are too many for a table.
std::vector<CrossColumn> cross_columns(Engine& engine, const Table& source, const QuerySettings& query);

}  // namespace quarn
