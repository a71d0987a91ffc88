// The worksheet files of the early spreadsheet programs.
#pragma once

#include <string>

#include "platform/spreadsheet/sheet.h"

namespace quarn {

enum class WorksheetFormat { Wk1, Wks, Wr1, Wrk };

// The bytes of the file. Throws the too-large Error for more rows, columns or text than the format holds.
std::string worksheet_bytes(const Sheet& sheet, WorksheetFormat format);

}  // namespace quarn
