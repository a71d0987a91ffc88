// The two-way summary of a record set: a row for each group, and columns for each value of the column groups.
#pragma once

#include "core/accessory/query_settings.h"
#include "engine/engine.h"
#include "queries/output/output_file.h"

namespace quarn {

// Writes a table (also for a name without extension), a text listing or else a workbook. Throws as OutputFile does.
// A table that is written with column notes leaves its accessory information in output.
OutputKind make2table(Engine& engine, const Table& source, const QuerySettings& query, OutputFile& output);

}  // namespace quarn
