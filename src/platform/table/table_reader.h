// From the bytes of a table file, none of which are trusted, to a Table.
#pragma once

#include "platform/table/table.h"
#include "platform/table/table_layout.h"

namespace quarn {

// Reads at most limit records. memo_file is null when there is none. Throws Error for a damaged file.
Table read_records(Reader& file, const TableLayout& layout, Reader* memo_file, Row limit = kNoRow);

}  // namespace quarn
