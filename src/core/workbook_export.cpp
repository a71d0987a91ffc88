/*
 * Turns a table into a workbook sheet and reads the names that users type for workbooks.
 * copydbftoxls() parses and locates the target, make_sheet() picks the columns, records and
 * headers, and write_workbook() decides where the sheet goes. Errors thrown by these last two
 * steps meet in one handler, which clears executeready and reports them. The remaining functions
 * recognise sheet targets, split header lists and list the sheets of an existing workbook.
 */
#include "core/workbook_export.h"

#include <algorithm>

#include "core/host.h"
#include "core/text/identifiers.h"
#include "core/text/scanning.h"
#include "platform/files/file_operations.h"
#include "platform/spreadsheet/spreadsheet_program.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kLongestDefaultSheetName = 31;

// The number that text begins with, at least 1.
Row leading_count(std::string_view text) {
  // The clamp precedes the cast, so a number too large for a Row ends at kNoRow, and zero or less
  // counts as 1.
  return static_cast<Row>(std::clamp<std::int64_t>(Decimal::parse_prefix(text).to_int(), 1, kNoRow));
}

Sheet make_sheet(const WorkbookTarget& target, const Table& content, const WorkbookOptions& options) {
  std::vector<std::size_t> columns;
  for (std::size_t column = options.first_column; column < content.column_count(); ++column) columns.push_back(column);
  if (columns.empty()) throw Error(ErrorCode::BadArgument, "没有可输出的列"_gbk);

  Sheet sheet(content.pick_columns(columns).pick(content.undeleted_rows()), target.sheet);
  // Only the name made from the file is cut to 31; a sheet name from the target is used as
  // written.
  if (sheet.name.empty()) sheet.name = cut(target.file.stem(), kLongestDefaultSheetName);
  sheet.header_row = target.header_row;
  sheet.wrap_headers = !options.headers.empty();
  // The list only grows, so two headers over five fields replace the first two names and leave the
  // other three.
  sheet.headers.resize(std::max(sheet.headers.size(), options.headers.size()));
  std::ranges::copy(options.headers, sheet.headers.begin());
  return sheet;
}

enum class Written { ToFile, ToOpenWindow };

Written write_workbook(Context& context, const WorkbookTarget& target, const Sheet& sheet, WorkbookFormat format) {
  // Held until the function returns, so that the check for an open window, the check for the file
  // and the write form one step.
  const FileLock lock = context.locks.acquire(target.file, Access::Exclusive);
  if (context.spreadsheets.write_open_sheet(target.file, sheet, target.rows_to_clear)) return Written::ToOpenWindow;

  // This must come before the choice below: an existing .xlsx file can take a sheet even when an
  // old format was asked for.
  format = written_format(target.file, format);
  // Without a sheet name even an existing file is replaced as a whole.
  if (target.sheet.empty() || !file_exists(context.files, target.file)) {
    write_file(context.files, target.file, workbook_bytes(sheet, format));
  } else if (format == WorkbookFormat::Biff8 || format == WorkbookFormat::Xlsx) {
    context.spreadsheets.write_sheet(target.file, sheet, target.rows_to_clear);
  } else {
    throw Error(ErrorCode::BadArgument, "不能以旧格式写入已有电子表格的工作表"_gbk);
  }
  return Written::ToFile;
}

std::string failure_message(const Path& file, const Error& error) {
  if (error.code() == ErrorCode::OtherProgram) return "当前无法使用电子表格,可另行操作将数据导出为文本(.TXT)文件"_gbk;
  return "无法形成文件:"_gbk + file.text() +
         "\n\n解决方案提示：1:确认是否存在此文件目录,\n2:CTRL+ALT+DEL键调出任务管理器关掉电子表格\n\n"_gbk +
         error.text();
}

void offer_to_open(Context& context, const Path& file) {
  if (context.host.ask({.text = "是否打开该电子表格?"_gbk}) != Answer::Yes) return;
  if (!context.host.open_with_desktop(file)) context.host.message("无法打开文件:"_gbk + file.text());
}

}  // namespace

WorkbookFormat written_format(const Path& file, WorkbookFormat format) {
  return file.has_extension("xlsx") ? WorkbookFormat::Xlsx : format;
}

WorkbookTarget WorkbookTarget::parse(std::string_view text) {
  // "a.xls>S>3+10" gives sheet S, header row 2 and 10 rows to clear; with "+1" rows_to_clear stays
  // 0. Pieces behind a third ">" are ignored.
  const std::vector<std::string_view> pieces = split(text, ">");
  WorkbookTarget target{.file = Path::from_text(trim(pieces[0])).with_default_extension("xls")};
  if (pieces.size() > 1) target.sheet = trim(pieces[1]);
  if (pieces.size() > 2) {
    const std::vector<std::string_view> numbers = split(pieces[2], "+");
    target.header_row = leading_count(numbers[0]) - 1;
    // One row is the header's, which is overwritten anyway.
    if (numbers.size() > 1 && leading_count(numbers[1]) > 1) target.rows_to_clear = leading_count(numbers[1]);
  }
  return target;
}

bool copydbftoxls(Context& context, std::string_view target_text, const Table& content,
                  const WorkbookOptions& options) {
  WorkbookTarget target = WorkbookTarget::parse(target_text);
  // The located path replaces the typed one here, so the lock, the write, the messages and the
  // offer to open all mean the same file.
  target.file = context.files.locate(target.file);
  try {
    const Written written = write_workbook(context, target, make_sheet(target, content, options), options.format);
    // The user already has this workbook in a window, so there is nothing to offer.
    if (written == Written::ToOpenWindow) return true;
  } catch (const Error& error) {
    context.executeready = false;
    context.host.message(failure_message(target.file, error));
    return false;
  }
  if (options.offer_to_open && context.script_run == ScriptRun::None) offer_to_open(context, target.file);
  return true;
}

std::size_t sheet_target_start(std::string_view name) {
  std::size_t start = name.size();
  for (const std::string_view extension : {".xls>", ".xlsx>"}) {
    const std::size_t found = find_text(name, extension, 0, Case::Ignore);
    // In "a.xls>S" the extension is found at 1 and has 5 characters, so the start is 5, the place
    // of the ">". When both extensions occur the earlier target counts.
    if (found != kNotFound) start = std::min(start, found + extension.size() - 1);
  }
  return start;
}

bool names_workbook(std::string_view name) {
  return ends_with(name, ".xls", Case::Ignore) || ends_with(name, ".xlsx", Case::Ignore) ||
         sheet_target_start(name) != name.size();
}

std::vector<std::string> listed_headers(std::string_view list, HeaderItems items) {
  std::vector<std::string> headers;
  for (const std::string_view item : split_top_level(list)) {
    if (is_blank(item)) break;
    const std::string_view name = trim(item.substr(0, find_text(item, "=")));
    // With NameOnly an item whose left side is no variable name still stays whole, and untrimmed.
    headers.emplace_back(items == HeaderItems::NameOnly && isvariable(name) ? name : item);
  }
  return headers;
}

std::vector<std::string> xlslistsheet(Context& context, std::string_view typed) {
  typed = trim(typed);
  // The first ">" must also be the last character, so once a sheet name follows it nothing is
  // listed.
  if (typed.empty() || find_text(typed, ">") != typed.size() - 1) return {};
  const Path file = Path::from_text(typed.substr(0, typed.size() - 1));
  if (!file.has_extension("xls") || !file_exists(context.files, file)) return {};

  // The spreadsheet program may have to start first, which takes seconds.
  context.host.wait_message("正在读取电子表格..."_gbk);
  std::vector<std::string> names;
  try {
    names = context.spreadsheets.sheet_names(file);
  } catch (const Error&) {
    // The waiting message has to be cleared on this path as well as after a successful read.
    context.host.wait_message({});
    context.host.message("虽有该文件但无法打开，原因可能是EXCEL有隐性进程，请启动操作系统任务管理器后中止该进程"_gbk);
    return {};
  }
  context.host.wait_message({});

  std::vector<std::string> items{"(可选择以下目标工作表以便发送:"_gbk};
  for (const std::string& name : names) {
    // A name that GBK cannot spell could not stand in a target.
    if (std::optional<std::string> spelled = try_to_gbk(name)) items.push_back(std::move(*spelled));
  }
  return items;
}

}  // namespace quarn
