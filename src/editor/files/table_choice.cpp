#include "editor/files/table_choice.h"

#include "core/files/file_tests.h"
#include "core/host.h"
#include "core/screen_log.h"
#include "core/settings/recent.h"
#include "core/tables/table_files.h"
#include "core/tables/temp_names.h"
#include "editor/elements/element_saving.h"
#include "engine/table_union.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

const std::string& kind_word(const Path& file) {
  if (file.has_extension("ry")) return "基本元素数据表"_gbk;
  return file.has_extension("del") ? "基本元素删除表"_gbk : "数据表"_gbk;
}

// Throws when the table cannot even be read.
TableToOpen read_only_copy(Context& context, const Path& file) {
  const Table records = context.tables.read(file);
  context.host.message("只能以只读方式打开一个副本文件:"_gbk + file.text());
  const std::string& remark = "(只读方式)"_gbk;
  const Path copy = context.tables.locate("~" + file.name() + remark + lssjk2015(context, TempName::Unregistered));
  context.tables.write(copy, records);
  return {.file = copy, .origin = file.text() + remark};
}

// Throws when it is no table, or another program keeps everybody out.
TableToOpen table_or_copy(Context& context, const Path& file) {
  if (!context.locks.available(file, Access::Exclusive)) return read_only_copy(context, file);
  context.tables.header(file);
  return {.file = file, .origin = file.text()};
}

// Gives the deleted-element table every field of its element table, wide enough. The file is only rewritten when that
// changes something.
void align_with_element_table(Context& context, const Path& deleted, const Path& elements) {
  const Table structure(context.tables.header(elements).fields);
  const Table present = context.tables.read_first(deleted, 0);
  if (app_union(present, structure, Columns::Merge).fields() == present.fields()) return;
  context.tables.rewrite(deleted, app_union(context.tables.read(deleted), structure, Columns::Merge));
}

bool admit_element_table(OpenDocuments& documents, const Path& file) {
  Context& context = documents.engine().context();
  const Path partner = context.tables.locate(partner_table(file).text());
  // Another program's window on the partner counts as one of ours: the two saves would each write the other's table.
  const bool partner_shown_elsewhere =
      context.tables.exists(partner) && !context.locks.available(partner, Access::Window);
  if (documents.find(partner) || partner_shown_elsewhere) {
    context.host.message("对不起,目前不能同时打开其删除人员表"_gbk);
    return false;
  }
  if (!file.has_extension("del")) return true;
  if (!context.tables.exists(partner)) {
    context.host.message("不存在相应的人员表"_gbk + partner.text() + "而无法打开，请将该文件名后缀更名后打开"_gbk);
    return false;
  }
  try {
    align_with_element_table(context, file, partner);
  } catch (const Error& error) {
    context.host.message(error.text());  // it can still be edited as it is
  }
  return true;
}

}  // namespace

ChosenTable choose_table_file(Context& context, std::string_view name) {
  const Path file = context.tables.locate(name);
  if (!context.tables.exists(file)) {
    context.host.message("文件并不存在："_gbk + std::string(trim(name)));
    return {};
  }
  try {
    TableToOpen table = table_or_copy(context, file);
    table.origin += "\n" + "文件类型:"_gbk + table_version_text(context.tables.header(table.file).version_byte) + "\n";
    log_event(context, ",打开"_gbk + kind_word(table.file) + "文件:"_gbk + table.file.text());
    return {.table = table};
  } catch (const Error& error) {
    // A file that another program keeps even readers out of is no other kind of file: the user is told it is in use.
    const std::string in_use = context.locks.available(file, Access::Shared) ? "" : kCrLf + error.text();
    return {.file_properties = cannotopenfileproperty(context, "数据表"_gbk, file) + kCrLf +
                               "**也可能是其它类型的文件"_gbk + in_use};
  }
}

TableToOpen choose_record_set(Context& context, const Table& records, std::string_view expression) {
  log_event(context, "打开记录集:"_gbk + std::string(expression));
  mhrefresh(context, expression, HistoryKind::RecordSets);
  return temporary_table(context, records, expression);
}

TableToOpen temporary_table(Context& context, const Table& records, std::string_view origin,
                            std::string_view accessory) {
  const Path file = context.tables.locate(store_temp_table(context, records));
  if (!accessory.empty()) context.tables.write_accessory(file, accessory);
  return {.file = file, .origin = std::string(origin)};
}

bool admit_table(OpenDocuments& documents, const TableToOpen& table) {
  Context& context = documents.engine().context();
  const Path& file = table.file;
  if (!context.tables.exists(file)) {
    context.host.message("不存在这样的表"_gbk + file.text());
    return false;
  }
  if (is_element_file(file) && !admit_element_table(documents, file)) return false;
  if (file.name().starts_with('~')) return true;
  if (!table.related && testfilereadonly(context, file)) {
    context.host.message(cannot_save_text(file));
  }
  mhrefresh(context, TableStore::name_of(file), HistoryKind::Tables);
  return true;
}

}  // namespace quarn
