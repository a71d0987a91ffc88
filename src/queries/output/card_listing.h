// Lists the records of a record set by groups, in one of the print modes.
#pragma once

#include "core/accessory/query_settings.h"
#include "engine/engine.h"
#include "queries/output/output_file.h"

namespace quarn {

// The name of a table or workbook takes precedence over the print mode. Where there is a file for each group, output
// is their folder, which must exist. Throws as OutputFile does.
OutputKind makecard(Engine& engine, const Table& source, const QuerySettings& query, const OutputFile& output);

}  // namespace quarn
