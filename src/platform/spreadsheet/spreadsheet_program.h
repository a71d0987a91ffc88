// The spreadsheet program, LibreOffice Calc, which reads workbooks and writes into existing ones.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/spreadsheet/sheet.h"
#include "platform/text/error.h"

namespace quarn {

// What a sheet displays, from cell A1 on. Its texts are UTF-8, because a workbook may hold characters that GBK lacks.
struct SheetTexts {
  std::vector<int> column_widths;              // in characters; 0 for a hidden column
  std::vector<std::vector<std::string>> rows;  // each has a text for every column
};

struct SpreadsheetProgramOptions {
  std::string command = "soffice";
  std::chrono::milliseconds patience = std::chrono::minutes(2);  // for one request
};

// Starts the program, without a window, on first use and keeps it until destroyed. When it is missing, hangs or dies,
// a call throws the other-program Error and the next one starts afresh; any other failure is a read or write Error.
class SpreadsheetProgram {
 public:
  explicit SpreadsheetProgram(FileSystem& files, SpreadsheetProgramOptions options = {});
  ~SpreadsheetProgram();

  // The names are UTF-8, as is the one that read_sheet takes.
  std::vector<std::string> sheet_names(const Path& workbook);
  SheetTexts read_sheet(const Path& workbook, const std::string& sheet_name);

  // Puts the cells into the workbook's sheet of that name, which is added when missing. First it empties the cells of
  // rows_to_clear rows from the header row on, as far to the right as the records reach. A failure leaves the file.
  void write_sheet(const Path& workbook, const Sheet& sheet, Row rows_to_clear);
  // The same in the window where the user has the workbook open, without saving it. False when it is not open.
  bool write_open_sheet(const Path& workbook, const Sheet& sheet, Row rows_to_clear);

 private:
  class Helper;

  struct Request {
    const char* name;
    Path workbook;
    std::vector<std::string> arguments;
    ErrorCode failure = ErrorCode::ReadFailed;
  };

  bool has_lock_file(const Path& workbook) const;
  // Starts helper when it is null, and ends it when it does not answer.
  std::vector<std::string> send(std::unique_ptr<Helper>& helper, Request request);
  std::vector<std::string> send_to_users_program(Request request);

  FileSystem& files_;
  SpreadsheetProgramOptions options_;
  std::unique_ptr<Helper> helper_;
};

}  // namespace quarn
