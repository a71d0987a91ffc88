// The header of a table file.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/table/column.h"
#include "platform/table/table_version.h"

namespace quarn {

// What can be known of a table without reading its records.
struct TableHeader {
  std::uint8_t version_byte = 0;
  Row row_count = 0;
  std::size_t header_size = 0;
  std::size_t record_size = 0;  // with the deletion mark
  std::vector<Field> fields;

  // The version in which the table is written back.
  TableVersion version() const { return version_of_byte(version_byte); }
  // The kind of memo file that the table has now.
  MemoFormat memo_format() const { return stored_memo_format(version_byte); }
  bool has_memos() const;
  // Where the end mark stands, and after it any tail.
  std::uint64_t records_end() const { return header_size + std::uint64_t{record_size} * row_count; }
};

}  // namespace quarn
