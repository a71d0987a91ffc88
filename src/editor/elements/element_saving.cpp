#include "editor/elements/element_saving.h"

#include <algorithm>

#include "core/host.h"
#include "core/settings/settings.h"
#include "editor/elements/element_keys.h"
#include "editor/files/table_writing.h"
#include "editor/input/cell_moves.h"
#include "editor/open_documents.h"
#include "editor/view_export.h"
#include "engine/table_union.h"
#include "platform/files/file_system.h"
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
  if (!document.file.needs_new_name()) return document.file.editpredbf;
  Context& context = document.context();
  const Path name =
      ask_first_name(document, ask_name, "基本元素数据表(*.ry):*.ry"_gbk, "另存为基本元素数据表"_gbk, "ry");
  if (name.empty() || !context.tables.exists(name)) return name;
  context.host.message("已存在此文件,不可存储"_gbk);
  return {};
}

bool in_set(const std::vector<DocumentSave>& set, const Path& table) {
  return std::ranges::any_of(set, [&](const DocumentSave& part) {
    return part.target == table ||
           std::ranges::any_of(part.alongside, [&](const TableRewrite& each) { return each.path == table; });
  });
}

enum class Gathered { Added, Declined, Failed };

// Asks what the save of the document needs to know and adds what it would write to the set. Declined when the user
// gave no name, or one that cannot be used; Failed, after a message, when the table cannot be saved.
Gathered gather_element_save(Document& document, const AskFileName& ask_name, std::vector<DocumentSave>& set) {
  Context& context = document.context();
  const Path target = element_save_name(document, ask_name);
  if (target.empty()) return Gathered::Declined;
  const Path partner = context.tables.locate(partner_table(target).text());
  // Two new tables given the same name, which does not exist yet.
  if (in_set(set, target) || in_set(set, partner)) {
    context.host.message("已存在此文件,不可存储"_gbk);
    return Gathered::Declined;
  }
  std::optional<Table> records = records_to_save(document, target);
  if (!records) return Gathered::Failed;
  DocumentSave part{.document = &document, .target = target};
  // The elements that move must be in one table or the other whatever happens, so both change in the same set.
  bool moved = false;
  try {
    part.records = with_key(*records, records->all_rows(), context.settings.jbxx_key);
    if (std::optional<Table> changed = partner_with_deleted(document, partner)) {
      part.alongside.push_back({partner, std::move(*changed)});
      moved = true;
    } else if (document.file.needs_new_name() && !context.tables.exists(partner)) {
      part.alongside.push_back({partner, exported_structure(document)});
    }
  } catch (const Error& error) {
    report_not_stored(context, target.text(), error.text());
    return Gathered::Failed;
  }
  part.committed = [&context, partner, moved] {
    if (moved) log_saved(context, partner);
  };
  set.push_back(std::move(part));
  return Gathered::Added;
}

// Gathers the other element tables with element changes, in the order in which they were opened. A window whose
// question is declined is left out of the set and stays changed, as it would if it were saved on its own.
bool gather_others(Document& document, const AskFileName& ask_name, std::vector<DocumentSave>& set) {
  for (Document* other : std::vector(document.documents().all())) {
    if (other == &document || !other->kind.dbfisryjbxx || !other->edit.jbxxrychanged) continue;
    if (!commit_cell(*other)) continue;
    if (gather_element_save(*other, ask_name, set) == Gathered::Failed) return false;
  }
  return true;
}

// The tables that the set writes, with what it writes into them.
WrittenTables tables_written(const std::vector<DocumentSave>& set) {
  WrittenTables tables;
  for (const DocumentSave& part : set) {
    tables.emplace_back(part.target, &part.records);
    for (const TableRewrite& each : part.alongside) tables.emplace_back(each.path, &each.table);
  }
  return tables;
}

// Keys are unique over the element tables of a folder (a real path): those that the set writes, as it writes them, and
// the others as they are stored. False, after a message that names the first repeats, when the set would put a repeat
// there.
bool keys_stay_unique(Context& context, const OpenDocuments& documents, const Path& folder,
                      const WrittenTables& written, const Path& saved) {
  const auto held = [&](const Path& table) {
    const Document* holder = documents.find(table);
    return holder ? &holder->file.editfp2 : nullptr;
  };
  const std::vector<RepeatedKey> repeats = repeats_after_change(context, folder, written, {}, held);
  if (repeats.empty()) return true;
  context.host.message(repeats_message(context.settings, repeats, saved));
  return false;
}

// Checks the keys and writes the set while the folders' element tables are held against other programs' adds and
// saves.
bool write_checked(const std::vector<DocumentSave>& set) {
  Document& document = *set.front().document;
  Context& context = document.context();
  const WrittenTables written = tables_written(set);
  std::vector<Path> folders;
  for (const auto& each : written) {
    const Path folder = context.files.real_path(each.first.parent());
    if (std::ranges::count(folders, folder) == 0) folders.push_back(folder);
  }
  std::vector<FileLock> holds;
  try {
    for (const Path& folder : folders) {
      holds.push_back(hold_element_tables(context, folder));
      if (!keys_stay_unique(context, document.documents(), folder, written, set.front().target)) return false;
    }
  } catch (const Error& error) {
    report_not_stored(context, set.front().target.text(), error.text());
    return false;
  }
  return write_documents(set);
}

bool write_element_tables(const std::vector<DocumentSave>& set) {
  if (set.empty()) return true;
  if (!write_checked(set)) return false;
  const auto element_table = [](const DocumentSave& part) { return part.target.has_extension("ry"); };
  if (std::ranges::any_of(set, element_table)) savepointermem(set.front().document->context());
  return true;
}

}  // namespace

bool is_element_file(const Path& table) { return table.has_extension("ry") || table.has_extension("del"); }

Path partner_table(const Path& table) { return table.with_extension(table.has_extension("del") ? "ry" : "del"); }

bool savejbxx(Document& document, const AskFileName& ask_name) {
  std::vector<DocumentSave> set;
  if (gather_element_save(document, ask_name, set) != Gathered::Added) return false;
  if (!gather_others(document, ask_name, set)) return false;
  return write_element_tables(set);
}

void operatealljbxxexceptitself(Document& document, OtherElementTables action, const AskFileName& ask_name) {
  if (action == OtherElementTables::Save) {
    std::vector<DocumentSave> set;
    if (gather_others(document, ask_name, set)) write_element_tables(set);
    return;
  }
  const std::vector<Document*>& open = document.documents().all();
  for (Document* other : std::vector(open)) {
    const bool still_open = std::ranges::count(open, other) > 0;
    if (!still_open || other == &document || !other->kind.dbfisryjbxx || !other->edit.jbxxrychanged) continue;
    other->notify(&DocumentListener::abandoned);
  }
}

}  // namespace quarn
