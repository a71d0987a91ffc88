// The one road by which tables become workbooks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "platform/spreadsheet/workbook.h"

namespace quarn {

// What users write as file.xls[>sheet[>first row[+rows to clear]]].
struct WorkbookTarget {
  static WorkbookTarget parse(std::string_view text);

  Path file;
  std::string sheet;      // without one, the file is replaced and its sheet is named after it
  Row header_row = 0;     // from 0
  Row rows_to_clear = 0;  // from the header row on
};

struct WorkbookOptions {
  // For a new workbook; one whose name ends in .xlsx is always an Office Open XML workbook.
  WorkbookFormat format = WorkbookFormat::Biff8;
  // The columns before this one are left out.
  std::size_t first_column = 0;
  // In place of the field names, from the first written column on. They wrap.
  std::vector<std::string> headers;
  // Whether to offer to open the workbook; a running script never does.
  bool offer_to_open = true;
};

// The format of a new workbook that copydbftoxls writes under this name when format is asked for: the name tells
// other programs what the file holds, so one that ends in .xlsx is an Office Open XML workbook.
WorkbookFormat written_format(const Path& file, WorkbookFormat format);
// What the logs call an Office Open XML workbook, beside the names of the older formats.
inline constexpr std::string_view kXlsxFormatName = "excel2007";

// Writes the undeleted records into a new workbook, into a sheet of an existing one, or into the window in which the
// user has it open. A failure is reported, clears executeready and leaves the file as it was.
bool copydbftoxls(Context& context, std::string_view target, const Table& content, const WorkbookOptions& options = {});

// Where the sheet target of a workbook's name begins, at its ">" after .xls or .xlsx; the name's size without one.
std::size_t sheet_target_start(std::string_view name);
// Whether an output name stands for a workbook: it ends in .xls or .xlsx, or has a sheet target.
bool names_workbook(std::string_view name);

enum class HeaderItems { AsWritten, NameOnly };

// The items of a comma list up to its first empty one. With NameOnly, name=expression gives the name.
std::vector<std::string> listed_headers(std::string_view list, HeaderItems items);

// When typed is an existing workbook's name and ">", a heading and the names of its sheets; else nothing. Reports a
// workbook that cannot be read.
std::vector<std::string> xlslistsheet(Context& context, std::string_view typed);

// Makes copydbftoxls callable by name.
void add_workbook_functions(Context& context);

}  // namespace quarn
