#include "platform/spreadsheet/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "platform/spreadsheet/scratch_folder.h"
#include "platform/spreadsheet/workbook.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr SheetLimits kXlsxLimits{.rows = 1'048'576, .columns = 16'384};
constexpr std::size_t kLongestText = 32767;
// As in the older formats.
constexpr double kFontSize = 10;
const char* const kFontName = "宋体";  // this source is UTF-8, as the library wants

void check(lxw_error error) {
  if (error != LXW_NO_ERROR) throw Error(ErrorCode::WriteFailed, "电子表格无法形成:"_gbk + lxw_strerror(error));
}

// The library's workbook, which writes its file when it is closed and frees itself either way.
class Book {
 public:
  Book(const std::string& file, std::string scratch) : scratch_(std::move(scratch)) {
    // Row by row: a large table costs no more memory than a small one.
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = scratch_.data(), .use_zip64 = LXW_FALSE};
    book_ = workbook_new_opt(file.c_str(), &options);
    if (!book_) check(LXW_ERROR_MEMORY_MALLOC_FAILED);
  }
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;
  ~Book() {
    if (book_) lxw_workbook_free(book_);
  }

  lxw_workbook* get() const { return book_; }

  // One format for each number format, and for headers that wrap or not; the library keeps them.
  lxw_format* format(const std::string& number_format, bool wrapped) {
    lxw_format*& format = formats_[{number_format, wrapped}];
    if (!format) {
      format = workbook_add_format(book_);
      if (!format) check(LXW_ERROR_MEMORY_MALLOC_FAILED);
      format_set_font_name(format, kFontName);
      format_set_font_size(format, kFontSize);
      if (number_format != "General") format_set_num_format(format, number_format.c_str());
      if (wrapped) format_set_text_wrap(format);
    }
    return format;
  }

  void close() { check(workbook_close(std::exchange(book_, nullptr))); }

 private:
  std::string scratch_;
  lxw_workbook* book_ = nullptr;
  std::map<std::pair<std::string, bool>, lxw_format*> formats_;
};

void fill(Book& book, lxw_worksheet* worksheet, const Sheet& sheet) {
  for (std::size_t column = 0; column < sheet.width(); ++column) {
    check(worksheet_set_column(worksheet, column, column, column_width(sheet, column), nullptr));
  }
  lxw_format* const header = book.format("General", sheet.wrap_headers);
  std::vector<lxw_format*> formats;
  for (const Field& field : sheet.records.fields()) formats.push_back(book.format(number_format(field), false));

  for_each_cell(sheet, [&](std::size_t row, std::size_t column, const SheetCell& cell) {
    lxw_format* const format = row == sheet.header_row ? header : formats[column];
    if (cell.kind == SheetCell::Kind::Number) {
      check(worksheet_write_number(worksheet, row, column, cell.number, format));
    } else if (cell.kind == SheetCell::Kind::Logical) {
      check(worksheet_write_boolean(worksheet, row, column, cell.number != 0, format));
    } else {
      check_text_length(char_count(cell.text), kLongestText);
      check(worksheet_write_string(worksheet, row, column, to_utf8(cell.text).c_str(), format));
    }
  });
}

std::string read_whole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) check(LXW_ERROR_CREATING_TMPFILE);
  return bytes;
}

}  // namespace

std::string xlsx_bytes(const Sheet& sheet) {
  check_limits(sheet, kXlsxLimits);
  // The library writes only to a file of its own; the caller writes the bytes where they belong.
  const ScratchFolder scratch("quarn-xlsx");
  const std::string file = scratch.name() + "/book.xlsx";
  {
    Book book(file, scratch.name());
    const std::string name = legal_sheet_name(sheet.name);
    lxw_worksheet* worksheet = workbook_add_worksheet(book.get(), to_utf8(name).c_str());
    if (!worksheet) throw Error(ErrorCode::WriteFailed, "无法加入工作表:"_gbk + name);
    fill(book, worksheet, sheet);
    book.close();
  }
  return read_whole(file);
}

}  // namespace quarn
