// A table as a spreadsheet sees it: a header row, and below it cells that keep their kind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/table/table.h"

namespace quarn {

struct Sheet {
  // The field names are the headers.
  explicit Sheet(Table table, std::string sheet_name = {});

  // The columns in use; there may be more headers than fields.
  std::size_t width() const;
  // The rows in use, the empty ones above the header included.
  std::size_t height() const { return std::size_t{header_row} + 1 + records.row_count(); }

  Table records;
  std::string name;
  std::vector<std::string> headers;
  bool wrap_headers = false;
  Row header_row = 0;
};

struct SheetCell {
  enum class Kind { Empty, Text, Number, Logical };

  Kind kind = Kind::Empty;
  std::string text;
  double number = 0;  // a date is its days since 1899.12.30; a logical is 0 or 1
};

// A spreadsheet holds 15 digits and no date before March 1900. Such values become texts, so that nothing is lost.
SheetCell sheet_cell(const Column& column, Row row);

// Visits the cells that are not empty, the headers first, row by row. Rows and columns count from 0.
void for_each_cell(const Sheet& sheet,
                   const std::function<void(std::size_t row, std::size_t column, const SheetCell& cell)>& visit);

// The format code that shows a column as the table does, such as "0.00"; "General" for texts and logicals.
std::string number_format(const Field& field);
// In characters: wide enough for a column's header and values, within reason.
int column_width(const Sheet& sheet, std::size_t column);

// What one file format holds.
struct SheetLimits {
  std::size_t rows;
  std::size_t columns;
};

// These throw the too-large Error.
void check_limits(const Sheet& sheet, SheetLimits limits);
void check_text_length(std::size_t length, std::size_t limit);

}  // namespace quarn
