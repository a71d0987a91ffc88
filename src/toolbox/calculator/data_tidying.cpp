/*
 * Rearranges tab-separated text by splitting it into lines and cells, or by scanning its bytes,
 * and building a new string. transtringnumber first marks which bytes belong to numbers and then
 * inserts a separator wherever that mark changes. eraseandleft turns a byte selection into a
 * column and character positions and applies these to each line. The remaining two functions
 * reorder a selection and strip a spreadsheet's quotes.
 */
#include "toolbox/calculator/data_tidying.h"

#include <algorithm>
#include <vector>

#include "platform/text/chars.h"
#include "platform/value/decimal.h"

namespace quarn {
namespace {

bool is_digit(char byte) { return byte >= '0' && byte <= '9'; }
bool is_sign(char byte) { return byte == '+' || byte == '-'; }
bool ends_cell(char byte) { return byte == '\t' || byte == '\r'; }

// Which bytes belong to numbers, and a last false. No byte of a Chinese character can pass for one.
std::vector<bool> number_bytes(std::string_view text, NumberSplit way) {
  std::vector<bool> in_number(text.size() + 1);
  // Goes backwards because a sign or a point belongs to a number only through the byte after it.
  // In "a-1.5" everything from the minus on is marked; in "a-b" nothing is.
  for (std::size_t at = text.size(); at-- > 0;) {
    const bool after_digits = at > 0 && (is_digit(text[at - 1]) || is_sign(text[at - 1]));
    // A point with neither digit nor sign before it, as in "a.5", belongs to the number in Cells
    // but to the text in Pairs.
    const bool is_point = text[at] == '.' && (after_digits || way == NumberSplit::Cells);
    in_number[at] = is_digit(text[at]) || (in_number[at + 1] && (is_point || is_sign(text[at])));
  }
  return in_number;
}

bool begins_with_number(std::string_view text) {
  return text.find_first_of("0123456789.+-") == 0 && !Decimal::parse_prefix(text.substr(0, 4)).is_zero();
}

std::string without_characters(std::string_view cell, std::size_t first, std::size_t count) {
  std::string kept;
  std::size_t position = 0;
  for (const std::string_view character : characters(cell)) {
    if (position < first || position >= first + count) kept += character;
    ++position;
  }
  return kept;
}

}  // namespace

std::string transtringnumber(std::string_view source, NumberSplit way) {
  const std::string text = replace_all(source, "\n", "");
  const std::vector<bool> in_number = number_bytes(text, way);
  const bool pairs = way == NumberSplit::Pairs;
  // In Pairs the kind that comes first is followed by a tab and the other by a CR: "apple5pear6"
  // becomes "apple\t5\rpear\t6\r", while "5apple6pear" becomes "5\tapple\r6\tpear".
  const char after_number = pairs && !begins_with_number(text) ? '\r' : '\t';
  const char after_text = pairs && begins_with_number(text) ? '\r' : '\t';

  std::string converted;
  for (std::size_t at = 0; at < text.size(); ++at) {
    converted += text[at];
    // A tab or CR that is already there is not doubled. At the end of the text only Pairs may add
    // a separator, to close the last line.
    const bool separated = ends_cell(text[at]) || (at + 1 < text.size() ? ends_cell(text[at + 1]) : !pairs);
    if (in_number[at] != in_number[at + 1] && !separated) converted += in_number[at] ? after_number : after_text;
  }
  return converted;
}

std::string eraseandleft(std::string_view text, ColumnEdit way, std::size_t start, std::size_t length) {
  if (way == ColumnEdit::DeletePositions && length == 0) return std::string(text);
  const std::string_view before = text.substr(0, start);
  // The cells between the line's start and the selection give the column. For "a\tbcd" with start
  // 3 and length 1 they are "a" and "b", so column is 1, first is 1 and count is 1, and the "c"
  // goes. start must not exceed the text's size, or substr throws.
  const std::vector<std::string_view> cells_before = split(before.substr(before.find_last_of("\r\n") + 1), "\t");
  const std::size_t column = cells_before.size() - 1;
  const std::size_t first = char_count(cells_before.back());
  const std::size_t count = char_count(text.substr(start, length));

  std::string edited;
  for (const std::string_view line : split_lines(text)) {
    const std::vector<std::string_view> pieces = split(line, "\t");
    std::vector<std::string> cells(pieces.begin(), pieces.end());
    if (way == ColumnEdit::KeepFirst) {
      cells.resize(1);
    } else if (column < cells.size() && way == ColumnEdit::DeleteColumn) {
      cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(column));
    } else if (column < cells.size()) {
      cells[column] = without_characters(cells[column], first, count);
    }
    edited += join(cells, "\t") + "\r";
  }
  return edited;
}

std::string reordered_selection(std::string_view selection, std::string_view separator, ItemOrder order) {
  constexpr std::string_view kLineBreaks = "\r\n";
  const std::size_t first = selection.find_first_not_of(kLineBreaks);
  if (first == kNotFound) return std::string(selection);
  const std::size_t end = selection.find_last_not_of(kLineBreaks) + 1;
  return std::string(selection.substr(0, first)) +
         decendseperatetext(selection.substr(first, end - first), separator, order) +
         std::string(selection.substr(end));
}

std::string without_cell_quotes(std::string_view clipboard) {
  const std::string_view text = trim(clipboard);
  if (!contains(text, "\"\t") && !contains(text, "\"\r")) return std::string(text);

  std::vector<bool> dropped(text.size());
  std::size_t closing = kNotFound;
  // Scanning from the end, a quote that ends a cell waits in closing until one that begins a cell
  // is met; then both are dropped. Quotes in between stay.
  for (std::size_t at = text.size(); at-- > 0;) {
    if (text[at] != '"') continue;
    if (closing == kNotFound) {
      if (at + 1 == text.size() || ends_cell(text[at + 1])) closing = at;
    } else if (at == 0 || ends_cell(text[at - 1]) || text.substr(0, at).ends_with(kCrLf)) {
      dropped[at] = dropped[closing] = true;
      closing = kNotFound;
    }
  }
  std::string kept;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!dropped[at]) kept += text[at];
  }
  return kept;
}

}  // namespace quarn
