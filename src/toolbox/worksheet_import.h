// A new table from one worksheet: the first row proposes the fields, and every later row becomes a record.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/spreadsheet/spreadsheet_program.h"

namespace quarn {

// One row of the import window's grid.
struct ImportField {
  std::string header;  // the beginning of the header cell's text
  std::string field_name;
  FieldType field_type = FieldType::Text;
  int field_len = 1;
  int field_dec = 0;

  int highest_len() const { return field_type == FieldType::Number ? kMaxNumberWidth : kMaxTextWidth; }
  // 0 for anything but a number.
  int highest_dec() const;
  // Brings the width and the decimals within what the type allows.
  void fit_to_type();
};

// One text field for each header cell before the first empty one, as wide as its column.
std::vector<ImportField> propose_fields(const SheetTexts& sheet);

// Gives each field whose name is no identifier six underscores and its number as a name.
void replace_illegal_names(std::span<ImportField> fields);
// The last field that has the name of an earlier one, ignoring case.
std::optional<std::size_t> repeated_name(std::span<const ImportField> fields);

struct ImportedTable {
  Table table;
  // A line for the screen log on the cells that were cut, rounded or meaningless in their type; empty without any.
  std::string losses;
};

// Throws Error for too many fields, and, naming the cell, for a number that does not fit or a character that GBK lacks.
ImportedTable import_records(const SheetTexts& sheet, std::span<const ImportField> fields);

}  // namespace quarn
