/*
 * Turns each request into a flat list of texts for a Python child process, which drives Calc and
 * answers with a status text followed by results. Public methods build a Request and pass it to
 * send(), which starts a Helper when needed, exchanges one message and turns a bad answer into an
 * Error. Reads and writes of files share helper_ from call to call, while work in the user's own
 * window gets a helper for that one request. A write to a closed workbook comes back as the path
 * of a filled copy, which then replaces the workbook's contents.
 */
#include "platform/spreadsheet/spreadsheet_program.h"

#include <fmt/format.h>

#include <algorithm>

#include "calc_helper.h"
#include "platform/files/file_operations.h"
#include "platform/files/process.h"
#include "platform/spreadsheet/helper_messages.h"
#include "platform/spreadsheet/scratch_folder.h"
#include "platform/spreadsheet/workbook.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Not the one in PATH: only the system's interpreter has the spreadsheet program's module.
constexpr char kSystemPython[] = "/usr/bin/python3";
constexpr SheetLimits kCalcLimits{.rows = 1'048'576, .columns = 1024};
constexpr std::size_t kLongestText = 32767;
// What Calc has to end when asked; the helper has twice that before it is killed.
constexpr std::chrono::seconds kCalcEnding{5};

[[noreturn]] void throw_unavailable() {
  throw Error(ErrorCode::OtherProgram, "电子表格程序无法启动、没有响应或已意外退出"_gbk);
}

// The helper's own folder, for its profile and its copies of workbooks. Without it, the helper cannot start.
ScratchFolder helper_folder() {
  try {
    return ScratchFolder("quarn-calc");
  } catch (const Error&) {
    throw_unavailable();
  }
}

// The first letter carries the kind: 12.5 becomes "n12.5" and the text 12.5 becomes "t12.5". A
// text cell with nothing in it is "t", which stays distinct from the empty argument of an empty
// cell. Logicals travel as numbers, and their column's BOOLEAN format tells them apart.
std::string cell_argument(const SheetCell& cell) {
  if (cell.kind == SheetCell::Kind::Empty) return {};
  if (cell.kind != SheetCell::Kind::Text) return fmt::format("n{}", cell.number);
  check_text_length(char_count(cell.text), kLongestText);
  return "t" + to_utf8(cell.text);
}

// The arguments of the helper's fill().
std::vector<std::string> block_arguments(const Sheet& sheet, Row rows_to_clear) {
  // Checked before send() is entered, since its catch would turn a too-large Error into the
  // other-program one and end a healthy helper.
  check_limits(sheet, kCalcLimits);
  const Table& records = sheet.records;
  // The counts come first so that the flat list can be taken apart again. With 2 headers, 2
  // columns and 3 records it has 6 + 2 + 2 + 6 = 16 texts, the cells going row by row.
  std::vector<std::string> arguments{to_utf8(legal_sheet_name(sheet.name)), std::to_string(sheet.header_row),
                                     std::to_string(rows_to_clear),         sheet.wrap_headers ? "1" : "0",
                                     std::to_string(sheet.headers.size()),  std::to_string(records.column_count())};
  for (const std::string& header : sheet.headers) arguments.push_back(to_utf8(header));
  for (const Field& field : records.fields()) {
    arguments.push_back(field.type == FieldType::Logical ? "BOOLEAN" : number_format(field));
  }
  for (Row row = 0; row < records.row_count(); ++row) {
    for (std::size_t column = 0; column < records.column_count(); ++column) {
      arguments.push_back(cell_argument(sheet_cell(records.column(column), row)));
    }
  }
  return arguments;
}

}  // namespace

// The running calc_helper.py, whose opening comment describes the messages and the end.
class SpreadsheetProgram::Helper {
 public:
  // -I keeps the user's Python settings and modules out, and -X utf8 makes the texts UTF-8
  // whatever the locale.
  explicit Helper(const std::string& command)
      : process_({.arguments = {kSystemPython, "-I", "-X", "utf8", "-c", kCalcHelperScript, command, scratch_.name(),
                                std::to_string(kCalcEnding.count())}}) {}
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;

  // Lets the helper end Calc, which a kill of the whole group would not do in order: Calc would leave its pipes behind.
  ~Helper() {
    process_.close_input();
    process_.wait(2 * kCalcEnding);
  }

  // Throws the read Error for a reply that is not one message.
  std::vector<std::string> exchange(std::vector<std::string> texts, std::chrono::milliseconds patience) {
    process_.write(helper_message(std::move(texts)));
    return helper_message_texts(receive(patience));
  }

 private:
  std::string receive(std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    // One deadline for the whole reply, so a reply that trickles in cannot stretch the patience
    // piece by piece.
    const Clock::time_point deadline = Clock::now() + patience;
    std::string message;
    // The size is asked for again after each piece, because the first ones may be too short to
    // tell it.
    for (std::optional<std::size_t> size; !(size = helper_message_size(message)) || message.size() < *size;) {
      // Rounded up, so that a last fraction of a millisecond still counts as time left.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      const std::optional<std::string> more = left.count() > 0 ? process_.read(left) : std::nullopt;
      if (!more) throw_unavailable();
      message += *more;
    }
    return message;
  }

  // Must stay before process_: the folder has to exist when the child gets its name, and it is
  // destroyed only after the child.
  ScratchFolder scratch_ = helper_folder();
  ChildProcess process_;
};

SpreadsheetProgram::SpreadsheetProgram(FileSystem& files, SpreadsheetProgramOptions options)
    : files_(files), options_(std::move(options)) {}

SpreadsheetProgram::~SpreadsheetProgram() = default;

std::vector<std::string> SpreadsheetProgram::sheet_names(const Path& workbook) {
  // The lock file is only a hint. When the user's program answers with no names, the file itself
  // is read; an Error from it is passed on.
  if (has_lock_file(workbook)) {
    std::vector<std::string> names = send_to_users_program({"open_sheet_names", workbook});
    if (!names.empty()) return names;
  }
  return send(helper_, {"sheet_names", workbook});
}

SheetTexts SpreadsheetProgram::read_sheet(const Path& workbook, const std::string& sheet_name) {
  return sheet_texts_of(send(helper_, {"read_sheet", workbook, {sheet_name}}));
}

void SpreadsheetProgram::write_sheet(const Path& workbook, const Sheet& sheet, Row rows_to_clear) {
  const std::vector<std::string> reply =
      send(helper_, {"fill_copy", workbook, block_arguments(sheet, rows_to_clear), ErrorCode::WriteFailed});
  if (reply.size() != 1) throw Error(ErrorCode::WriteFailed, "电子表格程序的回复无法识别"_gbk);
  // The workbook is first written to here, after the helper has reported success.
  copy_file(files_, Path::from_native(reply[0]), workbook);
}

bool SpreadsheetProgram::write_open_sheet(const Path& workbook, const Sheet& sheet, Row rows_to_clear) {
  if (!has_lock_file(workbook)) return false;
  const Request request{"fill_open", workbook, block_arguments(sheet, rows_to_clear), ErrorCode::WriteFailed};
  return !send_to_users_program(request).empty();
}

bool SpreadsheetProgram::has_lock_file(const Path& workbook) const {
  const Path file = files_.real_path(workbook);
  // The lock lies beside the real file: for book.ods it is .~lock.book.ods#.
  return file_exists(files_, file.parent() / (".~lock." + file.name() + "#"));
}

std::vector<std::string> SpreadsheetProgram::send(std::unique_ptr<Helper>& helper, Request request) {
  request.arguments.insert(request.arguments.begin(), {request.name, files_.real_path(request.workbook).native()});
  std::vector<std::string> reply;
  try {
    if (!helper) helper = std::make_unique<Helper>(options_.command);
    reply = helper->exchange(std::move(request.arguments), options_.patience);
    // Thrown inside the try, so that the helper is dropped here as well.
    if (reply.empty() || reply[0] == "unavailable") throw_unavailable();
  } catch (const Error&) {
    // Even a garbled or late reply costs the helper its place, or the next request could take the
    // rest of it for its own answer.
    helper.reset();
    throw_unavailable();
  }
  // The helper did answer, so it is kept for the next request. A reason that GBK cannot hold is
  // left out of the message.
  if (reply[0] != "ok") {
    const std::string reason = reply.size() > 1 ? try_to_gbk(reply[1]).value_or("") : "";
    throw Error(request.failure, "电子表格程序无法处理文件"_gbk + request.workbook.text() + ":" + reason);
  }
  reply.erase(reply.begin());
  return reply;
}

// The helper ends on return, so the call also lasts as long as its destructor waits.
std::vector<std::string> SpreadsheetProgram::send_to_users_program(Request request) {
  std::unique_ptr<Helper> used_once;
  return send(used_once, std::move(request));
}

}  // namespace quarn
