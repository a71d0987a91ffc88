// The card listing as a text of groups, each with a heading, its records and its totals.
#pragma once

#include <string>

#include "core/accessory/query_settings.h"
#include "engine/engine.h"
#include "queries/output/group_folder.h"

namespace quarn {

// All groups in one text: running on, a page each, or as a numbered outline. Without output fields, a line of totals
// for each group.
std::string grouped_text(Engine& engine, const Table& source, const QuerySettings& query);

// Each group's page as a file of its own.
void write_group_texts(Engine& engine, const Table& source, const QuerySettings& query, GroupFolder& folder);

}  // namespace quarn
