/*
 * Builds each format as one string in memory. The delimited, CSV and fixed-width texts share
 * record_lines(), which walks the records and asks a function for the text of each cell. DIF and
 * SYLK describe cells one entry at a time, and take their kinds from SheetCell so that numbers and
 * logicals stay more than text.
 */
#include "platform/spreadsheet/text_formats.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/text/chars.h"

namespace quarn {
namespace {

std::string shown(const Value& value) { return std::string(trim_right(value.display_text())); }

// The text 5" becomes "5""".
std::string in_quotes(std::string_view text) { return '"' + replace_all(text, "\"", "\"\"") + '"'; }

std::string csv_item(std::string_view text) {
  return find_any(text, ",\"\r\n") == kNotFound ? std::string(text) : in_quotes(text);
}

// One line per record, of item(column, value) for each of its cells.
template <typename Item>
std::string record_lines(const Table& records, std::string_view separator, Item item) {
  // Separators stand only between cells, so a line does not end in one; a record of empty cells
  // still has its line.
  std::string text;
  for (Row row = 0; row < records.row_count(); ++row) {
    for (std::size_t column = 0; column < records.column_count(); ++column) {
      if (column > 0) text += separator;
      text += item(column, records.value(row, column));
    }
    text += kCrLf;
  }
  return text;
}

// Counts bytes, which gives a Chinese character in GBK the two places it takes in a fixed-width
// font. It starts at 1, so a column without any text still has a width.
std::size_t longest_text(const Column& column) {
  std::size_t longest = 1;
  for (Row row = 0; row < column.size(); ++row) longest = std::max(longest, shown(column.value(row)).size());
  return longest;
}

std::size_t fixed_width(const Column& column) {
  const Field& field = column.field();
  if (field.type == FieldType::Date) return std::string_view("yyyy.mm.dd").size();
  if (field.type == FieldType::DateTime) return std::string_view("yyyy.mm.dd hh:mm:ss").size();
  // A value longer than its field widens the column rather than shifting those after it: width 5
  // with a longest text of 7 gives 7. A memo's declared width says nothing of its text, so it is
  // ignored.
  return std::max<std::size_t>(field.type == FieldType::Memo ? 0 : field.width, longest_text(column));
}

std::string dif_entry(std::string_view kind_and_number, std::string_view text) {
  return std::string(kind_and_number) + kCrLf + std::string(text) + kCrLf;
}

// A number entry needs both a numeric cell and a numeric value, which is what sends dates on to
// the text entry. An empty cell gets an entry too, because DIF places cells by their order alone.
std::string dif_cell(const Column& column, Row row) {
  const SheetCell cell = sheet_cell(column, row);
  if (cell.kind == SheetCell::Kind::Logical) return cell.number ? dif_entry("0,1", "TRUE") : dif_entry("0,0", "FALSE");
  const Value value = column.value(row);
  if (cell.kind == SheetCell::Kind::Number && value.is_number()) return dif_entry("0," + shown(value), "V");
  return dif_entry("1,0", in_quotes(value.is_text() ? cell.text : shown(value)));
}

std::string sylk_value(const SheetCell& cell) {
  // Not every reader knows TRUE and FALSE, so logicals are 1 and 0.
  if (cell.kind != SheetCell::Kind::Text) return fmt::format("{}", cell.number);
  // A semicolon ends a field in SYLK, so a;b is written as a;;b. Each line break becomes an escape
  // sequence, as a real one would end the record.
  std::string text = replace_all(cell.text, ";", ";;");
  for (const char* line_break : {"\n", "\r"}) text = replace_all(text, line_break, "\x1B :");
  return '"' + text + '"';
}

}  // namespace

std::string delimited_text(const Table& records, char separator, Quotes quotes) {
  // A single char has no terminator, so the view is given its length of 1.
  return record_lines(records, {&separator, 1}, [quotes](std::size_t, const Value& value) {
    if (quotes == Quotes::None) return std::string(trim(value.display_text()));
    return value.is_text() ? in_quotes(shown(value)) : shown(value);
  });
}

std::string csv_text(const Table& records) {
  std::vector<std::string> headers;
  for (const Field& field : records.fields()) headers.push_back(csv_item(field.name));
  return join(headers, ",") + kCrLf +
         record_lines(records, ",", [](std::size_t, const Value& value) { return csv_item(shown(value)); });
}

std::string fixed_width_text(const Table& records) {
  // Every column is measured over all records before the first line is written.
  std::vector<std::size_t> widths;
  for (std::size_t column = 0; column < records.column_count(); ++column) {
    widths.push_back(fixed_width(records.column(column)));
  }
  return record_lines(records, "", [&](std::size_t column, const Value& value) {
    std::string text = shown(value);
    // One blank for each byte keeps the measured widths true; CR LF becomes two. Neither byte
    // occurs inside a GBK character.
    std::ranges::replace_if(
        text, [](char byte) { return byte == '\r' || byte == '\n'; }, ' ');
    return value.is_number() ? pad_left(text, widths[column]) : pad_right(text, widths[column]);
  });
}

std::string dif_text(const Table& records) {
  const std::string no_text = in_quotes("");
  const std::string begin_row = dif_entry("-1,0", "BOT");
  std::string text = "TABLE" + kCrLf + dif_entry("0,1", no_text);
  text += "VECTORS" + kCrLf + dif_entry("0," + std::to_string(records.column_count()), no_text);
  // One more than the records, for the row of headers: 3 records give 4.
  text += "TUPLES" + kCrLf + dif_entry("0," + std::to_string(records.row_count() + 1), no_text);
  text += "DATA" + kCrLf + dif_entry("0,0", no_text) + begin_row;
  for (const Field& field : records.fields()) text += dif_entry("1,0", in_quotes(field.name));
  for (Row row = 0; row < records.row_count(); ++row) {
    text += begin_row;
    for (std::size_t column = 0; column < records.column_count(); ++column) {
      text += dif_cell(records.column(column), row);
    }
  }
  return text + dif_entry("-1,0", "EOD");
}

std::string sylk_text(const Sheet& sheet) {
  std::string text = "ID;PQuarn" + kCrLf;
  // Formats are numbered as they are listed, so each column's has the column's number.
  for (const Field& field : sheet.records.fields()) text += "P;P" + number_format(field) + kCrLf;
  text += fmt::format("B;Y{};X{}\r\n", sheet.height(), sheet.width());
  for (std::size_t column = 0; column < sheet.width(); ++column) {
    // The two column numbers are the first and last that the width applies to, counted from 1.
    text += fmt::format("F;W{0} {0} {1}\r\n", column + 1, column_width(sheet, column));
  }
  for_each_cell(sheet, [&](std::size_t row, std::size_t column, const SheetCell& cell) {
    const std::string position = fmt::format("Y{};X{}", row + 1, column + 1);
    // The format goes ahead of its cell and counts from 0, while positions count from 1: the
    // fourth column in the second row gives F;P3;Y2;X4.
    if (cell.kind == SheetCell::Kind::Number) text += fmt::format("F;P{};{}\r\n", column, position);
    text += "C;" + position + ";K" + sylk_value(cell) + kCrLf;
  });
  return text + "E" + kCrLf;
}

}  // namespace quarn
