#include "editor/files/table_writing.h"

#include "core/accessory/accessory_format.h"
#include "core/files/save_name.h"
#include "core/screen_log.h"
#include "core/settings/recent.h"
#include "editor/view_export.h"
#include "platform/table/table_store.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {

Path ask_first_name(Context& context, const AskFileName& ask_name, std::string_view filter, std::string_view title,
                    std::string_view extension) {
  const Path typed = ask_name(filter, title);
  if (typed.empty()) return {};
  const Path file = context.tables.locate(TableStore::name_of(typed.with_default_extension(extension)));
  return chkfilename(context, file).file;
}

std::optional<Table> records_to_save(const Document& document, const Path& target) {
  return try_savetodbf(document, {.physical_order = document.view().filter().grouping.has_value()}, target.text());
}

bool write_document(Document& document, const Table& records, const Path& target,
                    const std::vector<TableRewrite>& alongside, const std::function<void()>& committed) {
  Context& context = document.context();
  DocumentFile& file = document.file;
  const bool renamed = target != file.editpredbf;
  const TableVersion version = document.kind.dbfisryjbxx ? TableVersion::Standard : file.version;
  try {
    const FileLock held = renamed ? context.locks.acquire(target, Access::Window) : file.editfp2;
    std::vector<TableRewrite> set{{target, records, &held, version, saveformula(stored_accessory(document))}};
    set.insert(set.end(), alongside.begin(), alongside.end());
    context.tables.rewrite_together(set);
    file.editfp2 = held;
    file.version = version;
  } catch (const Error& error) {
    report_not_stored(context, target.text(), error.text());
    return false;
  }
  if (committed) committed();
  if (renamed) {
    if (context.tables.in_memory(file.editpredbf)) context.tables.remove(file.editpredbf);
    file.editpredbf = target;
    mhrefresh(context, TableStore::name_of(target), HistoryKind::Tables);
  }
  log_saved(context, target);
  document.edit.jbxxrychanged = false;
  document.set_changed(false);
  return true;
}

void log_saved(Context& context, const Path& table) { log_event(context, "***保存文件："_gbk + table.text()); }

}  // namespace quarn
