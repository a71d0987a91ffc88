/*
 * Turns a table's records into typed cells, falling back to display text for values that a
 * spreadsheet number cannot carry. for_each_cell visits the headers and then asks sheet_cell for
 * each field of each record; sheet_cell leaves the doubtful cases to fits_a_double and time_cell.
 * number_format and column_width describe whole columns. The check functions only compare and
 * throw, so they can be called before anything is written.
 */
#include "platform/spreadsheet/sheet.h"

#include <algorithm>

#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using Kind = SheetCell::Kind;

// 1900.03.01 is Julian day 2415080, which makes its serial 61.
constexpr int kJulianDayOfSerialZero = 2415019;
// Spreadsheet programs disagree on whether 1900 was a leap year, and so on every day before this one.
constexpr int kFirstSafeSerial = 61;
constexpr double kSecondsPerDay = 86400;
constexpr int kWidestColumn = 60;

// An empty text gives an Empty cell, which for_each_cell passes over.
SheetCell text_cell(std::string_view text) {
  return text.empty() ? SheetCell{} : SheetCell{.kind = Kind::Text, .text = std::string(text)};
}

bool fits_a_double(const Decimal& number) {
  constexpr Decimal::Units kSixteenDigits = 1'000'000'000'000'000;
  // Counts significant digits, wherever the decimal point is. Units of 1230000000000000000 lose
  // zeros until they drop below the limit, at 123000000000000, and fit; 1234567890123456 has 16
  // digits and no zero to lose, so it does not.
  Decimal::Units digits = number.abs().units();
  while (digits >= kSixteenDigits && digits % 10 == 0) digits /= 10;
  return number.finite() && digits < kSixteenDigits;
}

SheetCell time_cell(const Value& value, DateTime time) {
  const int serial = time.date().julian_day() - kJulianDayOfSerialZero;
  if (serial < kFirstSafeSerial) return text_cell(value.display_text());
  // The time of day is the fraction: noon on 1900.03.01 is 61 + 43200 / 86400 = 61.5.
  return {.kind = Kind::Number, .number = serial + time.second_of_day() / kSecondsPerDay};
}

int value_width(const Field& field) {
  switch (field.value_type()) {
    case ValueType::Logical:
      return 5;
    case ValueType::Date:
      // As long as what number_format shows: 1900.03.01 takes 10 characters, and 19 with a blank
      // and 12:00:00 after it.
      return 10;
    case ValueType::DateTime:
      return 19;
    default:
      // A memo column gets 30, whatever width its field declares.
      return field.type == FieldType::Memo ? kWidestColumn / 2 : field.width;
  }
}

}  // namespace

Sheet::Sheet(Table table, std::string sheet_name) : records(std::move(table)), name(std::move(sheet_name)) {
  for (const Field& field : records.fields()) headers.push_back(field.name);
}

std::size_t Sheet::width() const { return std::max(headers.size(), records.column_count()); }

SheetCell sheet_cell(const Column& column, Row row) {
  const Value value = column.value(row);
  switch (value.type()) {
    // The text is trimmed first, so one of blanks only ends up as an Empty cell.
    case ValueType::Text:
      // A line break inside a cell is a lone LF.
      return text_cell(replace_all(trim_right(value.text()), kCrLf, "\n"));
    case ValueType::Logical:
      return {.kind = Kind::Logical, .number = value.logical() ? 1.0 : 0.0};
    case ValueType::Number:
      if (!fits_a_double(value.number())) return text_cell(value.display_text());
      return {.kind = Kind::Number, .number = value.number().to_double()};
    case ValueType::Date:
      return time_cell(value, DateTime(value.date()));
    case ValueType::DateTime:
      return time_cell(value, value.date_time());
  }
  return {};
}

void for_each_cell(const Sheet& sheet,
                   const std::function<void(std::size_t row, std::size_t column, const SheetCell& cell)>& visit) {
  for (std::size_t column = 0; column < sheet.headers.size(); ++column) {
    // An empty header is skipped but keeps its place, so those after it stay above their own
    // fields.
    if (!sheet.headers[column].empty()) visit(sheet.header_row, column, text_cell(sheet.headers[column]));
  }
  for (Row record = 0; record < sheet.records.row_count(); ++record) {
    for (std::size_t column = 0; column < sheet.records.column_count(); ++column) {
      const SheetCell cell = sheet_cell(sheet.records.column(column), record);
      // Record 0 goes right below the header: with header_row 2 it is in row 3.
      if (cell.kind != Kind::Empty) visit(std::size_t{sheet.header_row} + 1 + record, column, cell);
    }
  }
}

std::string number_format(const Field& field) {
  switch (field.value_type()) {
    case ValueType::Number:
      return field.decimals > 0 ? "0." + std::string(field.decimals, '0') : "0";
    case ValueType::Date:
      // A backslash makes the next character literal, so that the dots are not read as decimal
      // points.
      return R"(yyyy\.mm\.dd)";
    case ValueType::DateTime:
      return R"(yyyy\.mm\.dd\ hh:mm:ss)";
    default:
      return "General";
  }
}

int column_width(const Sheet& sheet, std::size_t column) {
  constexpr std::size_t kWrapHeadersAt = 12;
  std::size_t width = column < sheet.headers.size() ? sheet.headers[column].size() : 0;
  // A wrapped header of 20 characters asks for 12 only; over a field 8 wide the result is 13,
  // against 21 without wrapping.
  if (sheet.wrap_headers) width = std::min(width, kWrapHeadersAt);
  // A header beyond the last field has no values, and its own length decides.
  if (column < sheet.records.column_count()) {
    width = std::max<std::size_t>(width, value_width(sheet.records.field(column)));
  }
  // The extra character is added before the cap, so the result is never above 60.
  return static_cast<int>(std::min<std::size_t>(width + 1, kWidestColumn));
}

void check_limits(const Sheet& sheet, SheetLimits limits) {
  // The height includes the header, so a limit of 100 rows leaves room for 99 records when
  // header_row is 0. Reaching the limit exactly is allowed.
  if (sheet.height() > limits.rows) {
    throw Error(ErrorCode::TooLarge, "行数超出该文件格式的上限:"_gbk + std::to_string(limits.rows));
  }
  if (sheet.width() > limits.columns) {
    throw Error(ErrorCode::TooLarge, "列数超出该文件格式的上限:"_gbk + std::to_string(limits.columns));
  }
}

// Takes a length and not the text, so the caller decides whether bytes or characters count.
void check_text_length(std::size_t length, std::size_t limit) {
  if (length > limit) throw Error(ErrorCode::TooLarge, "文字长度超出该文件格式的上限:"_gbk + std::to_string(limit));
}

}  // namespace quarn
