// From a Table to the bytes of a table file.
#pragma once

#include "platform/table/table.h"
#include "platform/table/table_version.h"

namespace quarn {

class Writer;

// The table with its columns as the version stores them.
Table table_in_version(const Table& table, TableVersion version);
bool has_memos(const Table& table);

// memo_file may be null for a table without memos. Throws Error.
void encode_table(const Table& table, TableVersion version, Writer& file, Writer* memo_file);

}  // namespace quarn
