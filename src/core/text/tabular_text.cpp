/*
 * Turns text into a table in three steps: the separators are unified to tabs, the lines are cut
 * into cells, and each column is measured and filled. The cells are views into the tabbed text,
 * which must live until the last column is built.
 */
#include "core/text/tabular_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text/lists.h"
#include "core/text/scanning.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using Cells = std::vector<std::string_view>;

std::string with_tabs(std::string_view written) {
  std::string text(written);
  if (!contains(text, "\t")) text = seperatetextwith(text, "\t", " ");
  if (contains(text, "\t") || is_blank(split_top_level(text).front())) return text;
  // Commas count only if the text has no tab by now and its first item is not blank. "a,b,c"
  // becomes three lines of one cell, while "a,b" and "c,d" on two lines become two rows of two
  // cells.
  return seperatetextwith(text, find_any(text, "\r\n") == kNotFound ? "\r" : "\t", ",");
}

bool all_blank(const Cells& cells) { return std::ranges::all_of(cells, is_blank); }

std::vector<Cells> lines_of_cells(std::string_view text) {
  std::vector<Cells> lines;
  for (const std::string_view line : split_lines(text)) lines.push_back(split(line, "\t"));
  while (!lines.empty() && all_blank(lines.back())) lines.pop_back();
  return lines;
}

// Reads up to the first empty line, and as far to the right as the first line has cells that are not blank.
std::vector<Cells> transposed(std::vector<Cells> lines) {
  lines.erase(std::ranges::find(lines, Cells{""}), lines.end());
  if (lines.empty()) return lines;
  Cells& first = lines.front();
  while (!first.empty() && is_blank(first.back())) first.pop_back();
  // Lines are about to become columns, so their number is capped at the field limit.
  lines.resize(std::min<std::size_t>(lines.size(), kMaxFields));

  // Cells that a line lacks stay empty, and those beyond the first line's width are dropped: a, b
  // over 1, 2, 3 becomes a, 1 over b, 2.
  std::vector<Cells> turned(first.size(), Cells(lines.size()));
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t cell = 0; cell < std::min(turned.size(), lines[line].size()); ++cell) {
      turned[cell][line] = lines[line][cell];
    }
  }
  std::erase_if(turned, all_blank);
  return turned;
}

Column column_of(const std::vector<Cells>& lines, std::size_t index) {
  const auto cell = [index](const Cells& line) {
    return index < line.size() ? trim_right(cut(line[index], kMaxTextWidth)) : std::string_view();
  };
  // Starting at 1 gives even a column of blanks a width.
  std::size_t width = 1;
  for (const Cells& line : lines) width = std::max(width, cell(line).size());

  const std::string name = "第"_gbk + fmt::format("{:03}", index + 1) + "列"_gbk;
  Column column(Field::text(name, static_cast<int>(width)), static_cast<Row>(lines.size()));
  for (Row row = 0; row < lines.size(); ++row) column.set(row, cell(lines[row]));
  return column;
}

}  // namespace

Table createlssjkfromstr(std::string_view text, TextLayout layout) {
  const std::string tabbed = with_tabs(text);
  std::vector<Cells> lines = lines_of_cells(tabbed);
  if (layout == TextLayout::Transposed) lines = transposed(std::move(lines));

  // Without lines the table still gets one column, with no rows.
  const std::size_t columns = lines.empty() ? 1 : std::min<std::size_t>(lines.front().size(), kMaxFields);
  Table table({}, static_cast<Row>(lines.size()));
  for (std::size_t index = 0; index < columns; ++index) table.add_column(column_of(lines, index));
  return table;
}

}  // namespace quarn
