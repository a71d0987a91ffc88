// New Office Open XML workbooks (.xlsx) of one sheet, with the cells, formats and column widths of the older ones.
#pragma once

#include <string>

#include "platform/spreadsheet/sheet.h"

namespace quarn {

// The bytes of the file. Throws the too-large Error for more rows, columns or text than the format holds, and the
// write-failed Error when the workbook cannot be put together.
std::string xlsx_bytes(const Sheet& sheet);

}  // namespace quarn
