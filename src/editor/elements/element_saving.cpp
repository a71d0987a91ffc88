#include "editor/elements/element_saving.h"

#include <algorithm>

#include "core/host.h"
#include "core/settings/settings.h"
#include "editor/files/table_writing.h"
#include "editor/input/cell_moves.h"
#include "editor/open_documents.h"
#include "editor/view_export.h"
#include "engine/table_union.h"
#include "platform/table/key_index.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

// The fields that a deleted-element table has in front of the element's own.
std::vector<Field> deletion_fields() { return {Field::text("删除时间"_gbk, 19), Field::text("删除原因"_gbk, 30)}; }

Table with_key(const Table& table, Rows records, const std::string& key) {
  const Column& keys = table.column(key);
  std::erase_if(records, [&](Row record) { return is_blank(keys.cell(record)); });
  return table.pick(records);
}

// The elements that were deleted in the editor, as undeleted records.
Table deleted_elements(const Document& document) {
  Table elements = with_key(document.table(), document.deleted_here().records(), document.context().settings.jbxx_key);
  for (Row record = 0; record < elements.row_count(); ++record) elements.set_deleted(record, false);
  return elements;
}

Table without_deletion_fields(Table elements) {
  for (const Field& field : deletion_fields()) {
    if (const std::optional<std::size_t> index = elements.find(field.name)) elements.drop_column(*index);
  }
  return elements;
}

Table with_deletion_fields(const Table& elements, DateTime now) {
  Table stamped(deletion_fields(), elements.row_count());
  for (const Column& column : elements.columns()) {
    const std::optional<std::size_t> present = stamped.find(column.field().name);
    if (!present) {
      stamped.add_column(column);
    } else if (*present != 0) {
      const bool is_text = column.field().type == FieldType::Text;
      stamped.replace_column(*present, is_text ? column : column.converted(stamped.field(*present)));
    }
  }
  for (Row record = 0; record < stamped.row_count(); ++record) stamped.set(record, 0, now.text());
  return stamped;
}

// The partner with the moved elements in the place of those with their keys.
Table with_moved(Context& context, const Path& partner, const Table& moved, Columns columns) {
  Table table = context.tables.exists(partner) ? context.tables.read(partner) : Table(moved.fields());
  const std::string& key = context.settings.jbxx_key;
  if (table.find(key)) {
    const Rows replacements = KeyIndex(moved.column(key)).partners(table.column(key));
    for (Row record = 0; record < table.row_count(); ++record) {
      if (replacements[record] != kNoRow) table.set_deleted(record);
    }
  }
  return app_union(table.pick(table.undeleted_rows()), moved, columns);
}

// The partner as it is to be saved with the document, when the deleted elements move there.
std::optional<Table> partner_with_deleted(const Document& document, const Path& partner) {
  Context& context = document.context();
  const Table elements = deleted_elements(document);
  if (elements.row_count() == 0) return std::nullopt;
  if (partner.has_extension("del")) {
    return with_moved(context, partner, with_deletion_fields(elements, context.host.now()), Columns::Merge);
  }
  const std::string question = "点“是”彻底删除已作删除的元素"_gbk + "\n" + "点“否”则转移到数据表"_gbk + partner.text();
  if (context.host.ask({.text = question}) == Answer::Yes) return std::nullopt;
  return with_moved(context, partner, without_deletion_fields(elements), Columns::KeepTarget);
}

// Empty when nothing is to be saved.
Path element_save_name(const Document& document, const AskFileName& ask_name) {
  if (!document.file.is_temporary()) return document.file.editpredbf;
  Context& context = document.context();
  const Path name =
      ask_first_name(context, ask_name, "基本元素数据表(*.ry):*.ry"_gbk, "另存为基本元素数据表"_gbk, "ry");
  if (name.empty() || !context.tables.exists(name)) return name;
  context.host.message("已存在此文件,不可存储"_gbk);
  return {};
}

}  // namespace

bool is_element_file(const Path& table) { return table.has_extension("ry") || table.has_extension("del"); }

Path partner_table(const Path& table) { return table.with_extension(table.has_extension("del") ? "ry" : "del"); }

bool savejbxx(Document& document, const AskFileName& ask_name) {
  Context& context = document.context();
  const Path target = element_save_name(document, ask_name);
  if (target.empty()) return false;
  const Path partner = context.tables.locate(partner_table(target).text());
  std::optional<Table> records = records_to_save(document, target);
  if (!records) return false;
  // The elements that move must be in one table or the other whatever happens, so both change as one set.
  std::vector<TableRewrite> alongside;
  bool moved = false;
  try {
    records = with_key(*records, records->all_rows(), context.settings.jbxx_key);
    if (std::optional<Table> changed = partner_with_deleted(document, partner)) {
      alongside.push_back({partner, std::move(*changed)});
      moved = true;
    } else if (document.file.is_temporary() && !context.tables.exists(partner)) {
      alongside.push_back({partner, exported_structure(document)});
    }
  } catch (const Error& error) {
    report_not_stored(context, target.text(), error.text());
    return false;
  }
  const auto log_partner = [&] {
    if (moved) log_saved(context, partner);
  };
  if (!write_document(document, *records, target, alongside, log_partner)) return false;
  if (target.has_extension("ry")) savepointermem(context);
  return true;
}

void operatealljbxxexceptitself(Document& document, OtherElementTables action, const AskFileName& ask_name) {
  const std::vector<Document*>& open = document.documents().all();
  for (Document* other : std::vector(open)) {
    const bool still_open = std::ranges::count(open, other) > 0;
    if (!still_open || other == &document || !other->kind.dbfisryjbxx || !other->edit.jbxxrychanged) continue;
    if (action == OtherElementTables::Abandon) {
      other->notify(&DocumentListener::abandoned);
    } else if (commit_cell(*other)) {
      savejbxx(*other, ask_name);
    }
  }
}

}  // namespace quarn
