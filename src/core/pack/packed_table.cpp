#include "core/pack/packed_table.h"

#include "platform/files/stream.h"
#include "platform/table/table_reader.h"
#include "platform/table/table_writer.h"

namespace quarn {

PackedTable pack_table(const Table& table) {
  if (table.column_count() == 0) return {};
  MemoryWriter records;
  MemoryWriter memos;
  encode_table(table, TableVersion::Standard, records, &memos);
  return {records.bytes(), memos.bytes()};
}

Table unpack_table(const PackedTable& packed) {
  if (packed.records.empty()) return {};
  MemoryReader records(packed.records);
  MemoryReader memos(packed.memos);
  return read_records(records, read_layout(records), &memos);
}

Table unpack_records(std::string_view bytes) {
  if (bytes.empty()) return {};
  MemoryReader records(bytes);
  return read_records(records, read_layout(records), nullptr);
}

}  // namespace quarn
