// A table as the bytes of its two files, for keeping it inside a pack container.
#pragma once

#include <string>

#include "platform/table/table.h"

namespace quarn {

struct PackedTable {
  std::string records;
  std::string memos;
};

// A table without columns and one without bytes stand for each other. Both throw Error.
PackedTable pack_table(const Table& table);
Table unpack_table(const PackedTable& packed);
// The same for a table without memos, from the bytes of its file.
Table unpack_records(std::string_view records);

}  // namespace quarn
