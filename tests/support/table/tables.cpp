/*
 * Turns short texts into tables and tables back into texts, so that tests can state both as
 * strings. Callers use UTF-8; it becomes GBK on the way in, before any parsing, and UTF-8 again on
 * the way out. Rows are written with "|" between cells and "*" before a deleted one in both
 * directions.
 */
#include "support/table/tables.h"

#include <algorithm>
#include <stdexcept>

#include "platform/table/conversion.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// "C(8)", "N(8,2)" or a letter alone.
Field make_field(std::string_view name, std::string_view type) {
  Field field{upper(name), static_cast<FieldType>(type.at(0))};
  field.width = fixed_width(field.type);
  if (type.size() == 1) return field;
  // Drops the letter and the parenthesis: "N(8,2)" leaves "8" and "2)", and stoi stops at the ")".
  const std::vector<std::string_view> sizes = split(type.substr(2), ",");
  field.width = std::stoi(std::string(sizes[0]));
  if (sizes.size() > 1) field.decimals = std::stoi(std::string(sizes[1]));
  return field;
}

std::string type_text(const Field& field) {
  const std::string letter(1, static_cast<char>(field.type));
  // A type with a width of its own is written as the letter alone, as make_field() reads it.
  if (fixed_width(field.type) != 0) return letter;
  const std::string decimals = field.decimals > 0 ? "," + std::to_string(field.decimals) : "";
  return letter + "(" + std::to_string(field.width) + decimals + ")";
}

void append_row(Table& table, std::string_view line) {
  const Row row = table.append_blank();
  // The mark is cut off before the cells are split, so "*05|x" is a deleted row whose first cell
  // is "05".
  if (line.starts_with('*')) {
    table.set_deleted(row);
    line.remove_prefix(1);
  }
  const std::vector<std::string_view> cells = split(line, "|");
  if (cells.size() > table.column_count()) throw std::invalid_argument("too many cells: " + to_utf8(line));
  for (std::size_t index = 0; index < cells.size(); ++index) {
    // An empty cell, like one left out at the end, stays as append_blank() made it.
    if (!cells[index].empty()) table.set(row, index, convert_value(cells[index], table.field(index).value_type()));
  }
}

// Trailing blanks are cut, so the width of a field does not show in the expected texts.
std::string cell_text(const Column& column, Row row) { return to_utf8(trim_right(column.value(row).display_text())); }

}  // namespace

std::vector<Field> make_fields(std::string_view structure) {
  // Must live as long as the loop, whose views all point into it.
  const std::string text = to_gbk(structure);
  std::vector<Field> fields;
  for (std::string_view rest = trim(text); !rest.empty();) {
    const std::string_view name = rest.substr(0, rest.find(' '));
    rest = trim(rest.substr(name.size()));
    // The type is cut at its ")" before commas are skipped, so the comma in "N(7,2)" does not end
    // the field. Without a parenthesis it is one letter.
    const std::string_view type = rest.substr(0, rest.substr(1).starts_with('(') ? rest.find(')') + 1 : 1);
    fields.push_back(make_field(name, type));
    // After the last field nothing is found, and min() turns that into the whole rest, which ends
    // the loop.
    rest.remove_prefix(std::min(rest.find_first_not_of(", ", type.size()), rest.size()));
  }
  return fields;
}

Table make_table(std::string_view structure, const std::vector<std::string>& rows) {
  Table table(make_fields(structure));
  for (const std::string& row : rows) append_row(table, to_gbk(row));
  return table;
}

std::string structure_of(const Table& table) {
  std::vector<std::string> items;
  for (const Field& field : table.fields()) items.push_back(to_utf8(field.name) + " " + type_text(field));
  return join(items, ", ");
}

std::vector<std::string> rows_of(const Table& table) {
  std::vector<std::string> rows;
  for (Row row = 0; row < table.row_count(); ++row) {
    std::vector<std::string> cells;
    for (const Column& column : table.columns()) cells.push_back(cell_text(column, row));
    rows.push_back((table.deleted(row) ? "*" : "") + join(cells, "|"));
  }
  return rows;
}

std::vector<std::string> cells_of(const Table& table, std::string_view name) {
  const Column& column = table.column(to_gbk(name));
  std::vector<std::string> cells;
  // Deleted rows are included, and without a mark.
  for (Row row = 0; row < table.row_count(); ++row) cells.push_back(cell_text(column, row));
  return cells;
}

std::string text_of(const Table& table) { return join(rows_of(table), "; "); }

// GoogleTest finds this by the namespace of Table and uses it to show a table in a failed
// expectation.
void PrintTo(const Table& table, std::ostream* out) { *out << structure_of(table) << ": " << text_of(table); }

}  // namespace quarn
