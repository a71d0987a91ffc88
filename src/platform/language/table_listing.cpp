/*
 * Gathers records as trimmed cell texts, column by column, and joins them into lines only in
 * text(), because a column's width is settled only by its last cell. Cell 0 of each column is its
 * heading, so lines match up only if each add() gives every column one cell, in the constructor's
 * order: record number if wanted, deletion mark, values.
 */
#include "platform/language/table_listing.h"

#include <algorithm>

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kMaxAlignedWidth = kMaxTextWidth;

}  // namespace

TableListing::TableListing(const Table& table, const std::vector<std::string>& headings, bool record_numbers)
    : table_(table), record_numbers_(record_numbers) {
  if (record_numbers) add_column("记录号"_gbk);
  add_column("");  // for the deletion marks
  for (const std::string& heading : headings) add_column(heading);
  if (headings.empty()) {
    for (const Field& field : table.fields()) add_column(field.name);
  }
}

// values must be empty or match the headings in number, since the iterator steps through the
// columns unchecked.
void TableListing::add(Row row, const std::vector<Value>& values) {
  auto add_cell = [column = columns_.begin()](const Value& value) mutable {
    column->cells.emplace_back(trim_right(value.display_text()));
    // A cell beyond the limit does not widen the column; aligned() lets it stick out on its own
    // line.
    column->width = std::max(column->width, std::min(column->cells.back().size(), kMaxAlignedWidth));
    // One number is enough to align the whole column right, heading included.
    column->right_aligned |= value.is_number();
    ++column;
  };
  if (record_numbers_) add_cell(row + 1);
  add_cell(table_.deleted(row) ? "*" : "");
  for (const Value& value : values) add_cell(value);
  if (values.empty()) {
    for (std::size_t i = 0; i < table_.column_count(); ++i) add_cell(table_.value(row, i));
  }
}

std::string TableListing::text() const {
  std::string result;
  for (std::size_t line = 0; line < columns_.front().cells.size(); ++line) {
    std::vector<std::string> cells;
    for (const TextColumn& column : columns_) cells.push_back(column.aligned(line));
    result.append(trim_right(join(cells, " "))).append(kCrLf);
  }
  return result;
}

std::string TableListing::TextColumn::aligned(std::size_t line) const {
  const std::size_t size = std::max(width, cells[line].size());
  return right_aligned ? pad_left(cells[line], size) : pad_right(cells[line], size);
}

}  // namespace quarn
