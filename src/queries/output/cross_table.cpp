#include "queries/output/cross_table.h"

#include "core/text/length_prefix.h"
#include "core/text/scanning.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/output/cross_columns.h"
#include "queries/output/report_text.h"

namespace quarn {
namespace {

// A row group may itself be a coded column of an earlier cross table; the code then takes the next letter.
Table coded_table(std::vector<CrossColumn>& columns) {
  Table table;
  for (CrossColumn& column : columns) {
    while (table.find(column.name)) ++column.name.front();
    table.add_column(column.cells.renamed(column.name));
  }
  return table;
}

// What a header suggests as a field name, which need not be a possible one.
std::string_view suggested_name(std::string_view header, const QuerySettings& query) {
  const std::size_t equals = find_text(header, "=");
  if (equals == kNotFound) return cut(header, kMaxFieldNameSize);
  if (is_blank(query.cx_btfzzd)) return cut(trim(header.substr(0, equals)), kMaxFieldNameSize);

  std::string_view value_and_total = header;
  strbeforecommas(value_and_total, "=");
  const std::size_t blank = find_text(value_and_total, " ");
  const std::string_view total = blank == kNotFound ? value_and_total : trim(value_and_total.substr(blank));
  return contains(query.cx_bthjzd, total) ? cut(value_and_total.substr(0, blank), kMaxFieldNameSize) : value_and_total;
}

// Renames the columns after their headers, and gives a note line for each that has to keep its name.
std::string name_by_headers(Table& table, const std::vector<CrossColumn>& columns, const QuerySettings& query) {
  std::string notes;
  for (std::size_t index = 0; index < columns.size(); ++index) {
    const std::string header(trim(columns[index].header));
    const std::string_view name = suggested_name(header, query);
    if (table.find(name) == index) continue;
    if (is_field_name(name) && !table.find(name)) {
      table.replace_column(index, table.column(index).renamed(name));
    } else {
      notes += columns[index].name + ":" + header + "\r";
    }
  }
  return notes;
}

// Accessory information that ends after the note, before which there has to be one formula group: an empty one.
std::string note_accessory(std::string_view note) {
  const std::string empty_formula = "\x01" + std::string(8, ' ') + chrlen(0) + chrlen(0) + chrlen(0);
  note = cut(note, kMaxPrefixedLength);
  return chrlen(1) + empty_formula + chrlen(note.size()) + std::string(note);
}

}  // namespace

OutputKind make2table(Engine& engine, const Table& source, const QuerySettings& query, OutputFile& output) {
  std::vector<CrossColumn> columns = cross_columns(engine, source, query);
  Table table = coded_table(columns);
  const OutputKind kind =
      output.kind().value_or(output.file().extension().empty() ? OutputKind::Table : OutputKind::Workbook);
  if (kind == OutputKind::Workbook) {
    std::vector<std::string> headers;
    for (const CrossColumn& column : columns) headers.push_back(column.header);
    return output.write_workbook(table, headers);
  }

  const std::string notes = name_by_headers(table, columns, query);
  if (kind == OutputKind::Table) {
    if (!notes.empty()) output.set_accessory(note_accessory(notes));
    return output.write_table(table);
  }
  std::string text = kCrLf + query.cx_btm + listing_text(engine.context(), table);
  if (!notes.empty()) add_line(text, "注释："_gbk + notes);
  return output.write_text(text);
}

}  // namespace quarn
