#include "core/tables/table_access.h"

#include "platform/files/file_error.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

Row rows_wanted(TableExtent extent) { return extent == TableExtent::FirstRecord ? 1 : 0; }

Table read_stored(Context& context, const Path& path, TableExtent extent) {
  if (extent == TableExtent::Whole) return context.tables.read(path);
  return context.tables.read_first(path, rows_wanted(extent));
}

std::optional<ReadableTable> editor_snapshot(Context& context, const Path& path, const TableRequest& request) {
  OpenEditor* editor = context.editors && context.tables.exists(path) ? context.editors->editor_of(path) : nullptr;
  if (!editor) return std::nullopt;
  Table table = editor->snapshot(request.snapshot_rows);
  if (request.extent != TableExtent::Whole) {
    table = table.pick(Rows(std::min(table.row_count(), rows_wanted(request.extent)), Row{0}));
  }
  return ReadableTable{std::move(table), editor};
}

}  // namespace

ReadableTable read_table_or_snapshot(Context& context, std::string_view name, const TableRequest& request) {
  const Path path = context.tables.locate(trim(name));
  try {
    if (request.editor_only) throw file_error(ErrorCode::ReadFailed, path);
    return {read_stored(context, path, request.extent)};
  } catch (const Error&) {
    if (auto snapshot = editor_snapshot(context, path, request)) return std::move(*snapshot);
    throw;
  }
}

std::optional<ReadableTable> checkdbfeditform(Context& context, std::string_view name, const TableRequest& request) {
  try {
    return read_table_or_snapshot(context, name, request);
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::optional<Table> copydbffirstrecord(Context& context, std::string_view name) {
  auto readable = checkdbfeditform(context, name, {.extent = TableExtent::FirstRecord});
  if (!readable) return std::nullopt;
  return std::move(readable->table);
}

std::string justfulldbfname(Context& context, std::string_view name) {
  return trim(name).empty() ? "" : TableStore::name_of(context.tables.locate(trim(name)));
}

}  // namespace quarn
