/*
 * Carries a save from the choice of a name to the rebinding of the document. Records and target go
 * into a DocumentSave, the parts are flattened into one set of rewrites, and that set is written
 * in a single call. Documents are touched after that call has succeeded, so an Error before then
 * leaves their name, lock and changed mark alone.
 */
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

Path ask_first_name(const Document& document, const AskFileName& ask_name, std::string_view filter,
                    std::string_view title, std::string_view extension) {
  Context& context = document.context();
  const Path typed = ask_name(filter, title);
  if (typed.empty()) return {};
  const Path file = context.tables.locate(TableStore::name_of(typed.with_default_extension(extension)));
  if (refuses_own_file(document, file)) return {};
  return chkfilename(context, file).file;
}

std::optional<Table> records_to_save(const Document& document, const Path& target) {
  // With grouping on, the records are taken in physical order instead of the order of the view.
  return try_savetodbf(document, {.physical_order = document.view().filter().grouping.has_value()}, target.text());
}

namespace {

TableVersion saved_version(const Document& document) {
  return document.kind.dbfisryjbxx ? TableVersion::Standard : document.file.version;
}

// Whether the text names one of the table's files: the table, its memo or accessory file, or one staged for them.
bool mentions(std::string_view text, const Path& table) {
  const std::string stem = table.stem();
  for (std::size_t at = text.find(stem); at != std::string_view::npos; at = text.find(stem, at + 1)) {
    const std::size_t end = at + stem.size();
    const bool starts = at > 0 && (text[at - 1] == '/' || text[at - 1] == '\\' || text[at - 1] == '~');
    if (starts && end < text.size() && text[end] == '.') return true;
  }
  return false;
}

// The part whose table the error names; the first when it names none of them.
const DocumentSave& failed_part(const std::vector<DocumentSave>& parts, const Error& error) {
  for (const DocumentSave& part : parts) {
    if (mentions(error.text(), part.target)) return part;
    for (const TableRewrite& each : part.alongside) {
      if (mentions(error.text(), each.path)) return part;
    }
  }
  return parts.front();
}

void bind_saved(const DocumentSave& part, FileLock held) {
  Document& document = *part.document;
  Context& context = document.context();
  DocumentFile& file = document.file;
  file.editfp2 = std::move(held);
  file.version = saved_version(document);
  // Runs while the document still has its old name, so the callback must not expect target in
  // editpredbf.
  if (part.committed) part.committed();
  if (part.target != file.editpredbf) {
    // An in-memory table has served its purpose once its records are in a file under the new name.
    if (context.tables.in_memory(file.editpredbf)) context.tables.remove(file.editpredbf);
    file.editpredbf = part.target;
    file.fileisreadonly = false;
    mhrefresh(context, TableStore::name_of(part.target), HistoryKind::Tables);
  }
  log_saved(context, part.target);
  document.edit.jbxxrychanged = false;
  document.set_changed(false);
}

}  // namespace

bool write_documents(const std::vector<DocumentSave>& parts) {
  if (parts.empty()) return true;
  Context& context = parts.front().document->context();
  // Sized once, so that the set may point at its members.
  std::vector<FileLock> held(parts.size());
  // Set while the parts are being prepared, when the culprit is known. It is cleared before the
  // joint write, whose error can concern any part and is traced through its text.
  const DocumentSave* failing = nullptr;
  try {
    std::vector<TableRewrite> set;
    for (std::size_t at = 0; at < parts.size(); ++at) {
      const DocumentSave& part = parts[at];
      const Document& document = *part.document;
      failing = &part;
      const bool renamed = part.target != document.file.editpredbf;
      // An unchanged name gets a copy of the document's lock, so the document still holds its own
      // if the write fails.
      held[at] = renamed ? context.locks.acquire(part.target, Access::Window) : document.file.editfp2;
      set.push_back(
          {part.target, part.records, &held[at], saved_version(document), saveformula(stored_accessory(document))});
      set.insert(set.end(), part.alongside.begin(), part.alongside.end());
    }
    failing = nullptr;
    context.tables.rewrite_together(set);
  } catch (const Error& error) {
    const DocumentSave& part = failing ? *failing : failed_part(parts, error);
    report_not_stored(context, part.target.text(), error.text());
    return false;
  }
  // The locks are moved out after the rewrite, because the set points at them until then.
  for (std::size_t at = 0; at < parts.size(); ++at) bind_saved(parts[at], std::move(held[at]));
  return true;
}

bool write_document(Document& document, const Table& records, const Path& target,
                    const std::vector<TableRewrite>& alongside, const std::function<void()>& committed) {
  return write_documents({{&document, target, records, alongside, committed}});
}

void log_saved(Context& context, const Path& table) { log_event(context, "***保存文件："_gbk + table.text()); }

}  // namespace quarn
