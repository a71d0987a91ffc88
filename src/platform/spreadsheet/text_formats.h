// Copies of a table in the text formats that other programs read. All are GBK with CR LF line ends.
#pragma once

#include <string>

#include "platform/spreadsheet/sheet.h"

namespace quarn {

enum class Quotes {
  None,         // values are trimmed, and nothing in them is escaped
  AroundTexts,  // a double quote inside is doubled
};

// One line per record.
std::string delimited_text(const Table& records, char separator, Quotes quotes);
// A header row, then the records; a value is quoted when it holds a comma, a quote or a line break.
std::string csv_text(const Table& records);
// One line per record without separators: texts to the left of their columns, numbers to the right. A memo column is as
// wide as its longest text, and line breaks become blanks.
std::string fixed_width_text(const Table& records);

// The Data Interchange Format. It has no dates, so those are texts.
std::string dif_text(const Table& records);
// The symbolic link format.
std::string sylk_text(const Sheet& sheet);

}  // namespace quarn
