// New workbooks of one sheet, written without the spreadsheet program.
#pragma once

#include <string>
#include <string_view>

#include "platform/spreadsheet/sheet.h"

namespace quarn {

enum class WorkbookFormat {
  Biff8,  // 97-2003
  Biff5,  // 5.0/95
  Biff2,  // the 2.1 worksheet, whose sheet has no name
  Xlsx,   // Office Open XML, for the names that end in .xlsx
};

// The bytes of the file. Throws the too-large Error for more rows, columns or text than the format holds.
std::string workbook_bytes(const Sheet& sheet, WorkbookFormat format);

// name as a workbook accepts it: at most 31 characters, with "_" for each of those that a sheet's name may not hold.
std::string legal_sheet_name(std::string_view name);

}  // namespace quarn
