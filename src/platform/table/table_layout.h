// The bytes of a table file's header, and where they say that each cell lies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/table/table_header.h"

namespace quarn {

class Reader;

inline constexpr char kEndMark = '\x1A';

// Where a column lies in each record.
struct CellPlace {
  std::size_t offset = 0;
  std::size_t width = 0;
  // Bits of the record's flags: the cell is null; its last byte holds the length of its text.
  std::optional<std::size_t> null_bit;
  std::optional<std::size_t> length_bit;
};

struct TableLayout {
  TableHeader header;
  std::vector<CellPlace> places;  // for each field
  CellPlace flags;                // a hidden column that some programs write; of no width when there is none

  // How many records to turn into columns, or back, at a time: few enough to stay in the processor's cache.
  Row rows_per_block() const { return static_cast<Row>((256 << 10) / header.record_size); }
};

// Throws NotATable, or DamagedFile when the file is too short for its records.
TableLayout read_layout(Reader& file);
[[noreturn]] void throw_incomplete_table();

// The field as a version stores it: older ones have no date-times and no binary numbers.
Field field_in_version(const Field& field, TableVersion version);
// fields are as the version stores them. Throws the bad structure Error when they cannot form a table file.
TableLayout plan_layout(const std::vector<Field>& fields, Row rows, TableVersion version);
std::string encode_header(const TableLayout& layout, Date today);

}  // namespace quarn
