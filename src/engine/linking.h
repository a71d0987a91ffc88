// How the record sets that a condition or formula reads are related to the table that it is evaluated on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/written_text.h"
#include "platform/table/table.h"

namespace quarn {

struct Linking {
  // The key pair: the table's expression, "<=>", the record sets'. Without one, records are related by the field 关联
  // where both sides have it, else by the element key, else by record number.
  std::string keys;
  // Where a set is related by record number, record r of the table meets record r + record_offset of the set.
  std::int64_t record_offset = 0;
  // Every record of the table meets the first record of each set, whatever the keys.
  bool single_record = false;
  // The editor's row numbers, one record for each of the table's, which expressions read as positiondbf2.position.
  const Table* positiondbf2 = nullptr;
  // What messages call the table.
  std::string table_name;
  // The table is a copy of the current record of the editor in front: what an expression reads of other records it
  // reads in the rows that the editor shows (CurrentEditor::at_current_row).
  bool current_row = false;
  // The caller's own rewriting of the text that it hands in, where it has made one: messages show what the user wrote.
  const ResolvedText* rewritten = nullptr;
};

}  // namespace quarn
