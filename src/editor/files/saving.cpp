#include "editor/files/saving.h"

#include "core/accessory/accessory_format.h"
#include "core/host.h"
#include "core/name_code_table.h"
#include "core/settings/recent.h"
#include "core/settings/settings.h"
#include "editor/elements/element_saving.h"
#include "editor/files/table_writing.h"
#include "editor/input/cell_moves.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

// For a column that no window has measured; a stored 0 would hide it.
constexpr int kUsualColumnWidth = 75;

// Empty when nothing is to be saved.
Path save_name(const Document& document, const AskFileName& ask_name) {
  if (!document.file.needs_new_name()) return document.file.editpredbf;
  Context& context = document.context();
  const Path name =
      ask_first_name(document, ask_name, "数据表(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk, "另存为数据表文件"_gbk, "dbf");
  if (name.has_extension("ry")) {
    context.host.message("对不起,不允许另存为基本元素数据表"_gbk);
    return {};
  }
  return name;
}

// The working copy goes back to the data folder at exit, where an old one would undo the save.
void take_up_saved_name_codes(Context& context) {
  try {
    refresh_name_code_working_copy(context);
  } catch (const Error& error) {
    context.host.message(error.text(), Icon::Warning);
  }
  context.host.message("名称代码表已更新，敬请退出本"_gbk + context.settings.jbxx_basiccaption +
                       "处理系统，并重新进入"_gbk);
}

bool save_ordinary_table(Document& document, const AskFileName& ask_name) {
  const Path target = save_name(document, ask_name);
  if (target.empty()) return false;
  const std::optional<Table> records = records_to_save(document, target);
  if (!records || !write_document(document, *records, target)) return false;
  // A deleted-element table saved under a new name is an ordinary table from then on, unless it is named as one.
  if (document.kind.dbfisryjbxx) document.kind.dbfisryjbxx = target.has_extension("del");

  Context& context = document.context();
  if (same_file(context.files, target, name_code_table(context))) {
    take_up_saved_name_codes(context);
  }
  remember_folder_of(context, target);
  return true;
}

}  // namespace

bool savefile(Document& document, const AskFileName& ask_name) {
  return !document.file.fileisreadonly && save_changes(document, ask_name);
}

bool save_changes(Document& document, const AskFileName& ask_name) {
  if (!commit_cell(document)) return false;
  // Deleted elements have no table of their own to go to under a new name, so they are saved as an ordinary table.
  const bool deleted_elements_renamed = document.file.needs_new_name() && document.file.editpredbf.has_extension("del");
  if (!document.kind.dbfisryjbxx || deleted_elements_renamed) return save_ordinary_table(document, ask_name);
  return savejbxx(document, ask_name);
}

bool refuses_own_file(const Document& document, const Path& name) {
  const DocumentFile& file = document.file;
  Context& context = document.context();
  if (!file.fileisreadonly || !same_file(context.files, name, file.editpredbf)) return false;
  context.host.message("无法被存储为文件名"_gbk + name.text() + "\n" + "，该文件可能正在使用"_gbk);
  return true;
}

Accessory stored_accessory(const Document& document) {
  Accessory accessory = document.accessory;
  std::vector<int>& widths = accessory.layout.column_widths;
  widths.clear();
  for (const GridColumn& column : document.columns()) {
    const int width = column.width > 0 ? column.width : kUsualColumnWidth;
    if (column.bound()) widths.push_back(column.hidden ? 0 : width);
  }
  return accessory;
}

void copyappinfotodbf(const Document& document, const AskFileName& ask_name) {
  Context& context = document.context();
  if (!dbfhaveadditionalmsg(document.accessory)) return context.host.message("本编缉数据表无附加信息"_gbk);
  const Path chosen = ask_name("数据表(*.dbf):*.DBF;所有文件(*.*):*.*"_gbk, "选择要被附加信息的文件"_gbk);
  if (chosen.empty()) return;
  try {
    const Path table = context.tables.locate(chosen.text());
    if (!context.tables.exists(table)) return;
    context.tables.write_accessory(table, saveformula(stored_accessory(document)));
    context.host.message("附加信息已至文件"_gbk + table.text());
  } catch (const Error& error) {
    context.host.message(error.text());
  }
}

}  // namespace quarn
