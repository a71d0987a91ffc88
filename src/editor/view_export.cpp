/*
 * Turns a document into a plain table in two steps, columns first and records second. savetodbf
 * picks the columns over the whole table and returns that as it is when the wanted records turn
 * out to be all of them in physical order; otherwise it picks the records too. exported_structure
 * shares the column step, so its fields match those of savetodbf for the same options. A failed
 * export travels as an Error, which try_savetodbf turns into a message and an empty result.
 */
#include "editor/view_export.h"

#include <algorithm>

#include "core/host.h"
#include "core/settings/settings.h"
#include "core/tables/temp_names.h"
#include "engine/record_sets.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

constexpr int kCountWidth = 18;

// With no marks in force, marked_only excludes nothing. The hidden test applies on top of the
// marks, so a marked column that is hidden stays out when hidden_columns is false.
bool is_chosen(const Document& document, const GridColumn& column, const ViewExport& what) {
  const Marks& marks = document.marks;
  const bool selected = !what.marked_only || marks.markroworcolumn == MarkMode::None || marks.includes(column.mark);
  return selected && (what.hidden_columns || !column.hidden);
}

// 关联 goes out for any table, but the key and the name only where dbfisryb is set. WithoutName
// holds back just the name.
bool is_default_field(const Document& document, const std::string& name, DefaultFields defaults) {
  if (defaults == DefaultFields::None) return false;
  if (name == "关联"_gbk) return true;
  if (!document.kind.dbfisryb) return false;
  const Settings& settings = document.context().settings;
  return name == settings.jbxx_key || (name == settings.jbxx_recordname && defaults == DefaultFields::All);
}

Table exported_columns(const Document& document, const ViewExport& what) {
  std::vector<std::size_t> fields;
  for (const GridColumn& column : document.columns()) {
    // column.field is used for bound columns only, so an unbound one is passed over even when it
    // is marked.
    if (!column.bound()) continue;
    if (is_chosen(document, column, what) || is_default_field(document, column.name, what.default_fields)) {
      fields.push_back(column.field);
    }
  }
  if (fields.empty()) throw Error(ErrorCode::BadStructure, "没有可输出的列"_gbk);
  return document.table().pick_columns(fields);
}

// Marks narrow the rows of a Shown export only; an Undeleted one keeps its rows and has just its
// columns narrowed. Column marks limit the rows only when they form a block.
bool takes_marked_rows(const Document& document, const ViewExport& what) {
  const Marks& marks = document.marks;
  const bool rows_are_marked =
      marks.markroworcolumn == MarkMode::Rows || (marks.markroworcolumn == MarkMode::Columns && marks.has_block());
  return what.marked_only && what.rows == ExportedRows::Shown && rows_are_marked && includerowblock(document);
}

// A column that already has this name is replaced where it stands, so the column order is kept and
// no name appears twice.
void put_count(std::vector<Column>& columns, const std::string& name, Row count) {
  Column counted(Field::number(name, kCountWidth), 1);
  counted.set(0, count);
  const auto present = std::ranges::find(columns, counted.field().name, [](const Column& c) { return c.field().name; });
  if (present == columns.end()) {
    columns.push_back(std::move(counted));
  } else {
    *present = std::move(counted);
  }
}

}  // namespace

Rows exported_records(const Document& document, const ViewExport& what) {
  const Table& table = document.table();
  if (what.rows == ExportedRows::Image) return table.all_rows();

  Rows records;
  if (what.rows == ExportedRows::Undeleted) {
    // The display order holds deleted records as well, so they have to be taken out here.
    records = document.view().order();
    std::erase_if(records, [&](Row record) { return table.deleted(record); });
  } else {
    records = takes_marked_rows(document, what) ? marked_shown_records(document) : document.view().shown();
  }
  // Passing through a RowSet gives up the display order for the physical one: 4, 1, 3 comes out as
  // 1, 3, 4.
  return what.physical_order ? RowSet(records).records() : records;
}

Table savetodbf(const Document& document, const ViewExport& what) {
  Table columns = exported_columns(document, what);
  if (what.rows == ExportedRows::Image) return columns;
  // A shortcut that avoids building the list of records when row n is record n throughout.
  // Duplicate views and marked rows take the longer way below.
  if (document.view().shows_whole_table() && document.view().filter().form != FilterForm::Duplicates &&
      !takes_marked_rows(document, what)) {
    return columns;
  }
  const Rows records = exported_records(document, what);
  // This relies on no record being listed twice: a full count in ascending order can then only be
  // 0, 1, 2 and so on. For three records, {0, 1, 2} returns the columns unchanged, while {0, 2, 1}
  // and {0, 2} are picked.
  const bool whole_table = records.size() == columns.row_count() && std::ranges::is_sorted(records);
  return whole_table ? columns : columns.pick(records);
}

std::optional<Table> try_savetodbf(const Document& document, const ViewExport& what, std::string_view target) {
  try {
    return savetodbf(document, what);
  } catch (const Error& error) {
    report_not_stored(document.context(), target, error.text());
    return std::nullopt;
  }
}

void report_not_stored(Context& context, std::string_view target, std::string_view reason) {
  context.host.message("告知：文件"_gbk + std::string(target) + "因某种错误原因（数据溢出,....）未能存储"_gbk + "\n" +
                       std::string(reason));
}

Table exported_structure(const Document& document, const ViewExport& what) {
  return Table(exported_columns(document, what).fields());
}

Table current_row_export(const Document& document, ShownCount count) {
  const Row record = document.current().record;
  std::vector<Column> columns;
  for (const Column& column : document.table().columns()) columns.push_back(column.pick({&record, 1}));
  // The counts are put in after the table's own columns are copied, so they win over fields of the
  // same name. The row number is told from 1: row 4 gives 5, and 0 means that no row is current.
  put_count(columns, "_____r_e_c", record == kNoRow ? 0 : document.current_row() + 1);
  if (count == ShownCount::Include) put_count(columns, "_总_数0503"_gbk, returneditdbfreccount(document));
  // It is never a file, so the added fields may pass the limit of a file's columns.
  return Table::from_stored(std::move(columns), Table({}, 1).deletion_marks());
}

// A record set is stored first, and its temporary name is then looked up like a given one. A set
// that yields no records object, a blank text and an unknown table all give an empty Path.
Path jljdbftodbf(Engine& engine, std::string_view text) {
  Context& context = engine.context();
  std::string name(trim(text));
  if (name.starts_with("<<")) {
    const std::optional<Table> records = evaluate_record_set(engine, name);
    if (!records) return {};
    name = store_temp_table(context, *records, TempName::Unregistered);
  }
  const Path path = context.tables.locate(name);
  return !name.empty() && context.tables.exists(path) ? path : Path();
}

}  // namespace quarn
