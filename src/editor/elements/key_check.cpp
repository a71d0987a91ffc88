#include "editor/elements/key_check.h"

#include <algorithm>

#include "core/settings/settings.h"
#include "editor/document.h"
#include "editor/elements/element_keys.h"
#include "editor/elements/element_saving.h"
#include "platform/files/file_system.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

// The lock of the editor that holds the table, through which the table as stored can be read.
const FileLock* editor_hold(Context& context, const Path& table) {
  const auto* holder = context.editors ? dynamic_cast<const Document*>(context.editors->editor_of(table)) : nullptr;
  return holder ? &holder->file.editfp2 : nullptr;
}

std::vector<std::string> sorted_keys(const Settings& settings, const Table& table) {
  KeyList elements;
  list_elements(settings, table, "", elements);
  std::vector<std::string> keys;
  for (ListedElement& element : elements) keys.push_back(std::move(element.key));
  std::ranges::sort(keys);
  return keys;
}

}  // namespace

ElementKeyCheck::ElementKeyCheck(Context& context) : context_(context) { context.tables.set_write_check(this); }

ElementKeyCheck::~ElementKeyCheck() { context_.tables.set_write_check(nullptr); }

bool ElementKeyCheck::concerns(const Path& path) {
  if (context_.settings.jbxx_key.empty() || !is_element_file(path) || context_.tables.is_temporary(path)) return false;
  FileSystem& files = context_.files;
  return files.real_path(path.parent()) == files.real_path(data_folder_in_use(context_));
}

bool ElementKeyCheck::keys_change(const TableRewrite& table) {
  if (!concerns(table.path)) return false;
  if (!context_.tables.exists(table.path)) return true;
  const FileLock* held = table.held ? table.held : editor_hold(context_, table.path);
  return sorted_keys(context_.settings, table.table) !=
         sorted_keys(context_.settings, context_.tables.read(table.path, held));
}

FileLock ElementKeyCheck::before_writing(const std::vector<TableRewrite>& written, const std::vector<Path>& removed) {
  if (std::ranges::none_of(written, [&](const TableRewrite& each) { return concerns(each.path); })) return {};
  ++context_.element_tables_written;
  const Path folder = context_.files.real_path(data_folder_in_use(context_));
  FileLock hold = context_.locks.try_acquire(folder, Access::Exclusive);
  // Held in this program, the folder is an element save's or the add-element dialog's, which check what they write.
  if (!hold && context_.locks.held(folder)) return {};
  // A table that keeps the keys it has, as when only its other fields change, repeats none that it did not before.
  const auto changed = std::ranges::find_if(written, [&](const TableRewrite& each) { return keys_change(each); });
  if (changed == written.end()) return {};
  if (!hold) hold = hold_element_tables(context_, folder);
  WrittenTables tables;
  for (const TableRewrite& each : written) tables.emplace_back(each.path, &each.table);
  const std::vector<RepeatedKey> repeats = repeats_after_change(
      context_, folder, tables, removed, [&](const Path& table) { return editor_hold(context_, table); });
  if (!repeats.empty()) {
    throw Error(ErrorCode::WriteFailed, repeats_message(context_.settings, repeats, changed->path));
  }
  return hold;
}

}  // namespace quarn
