#include "core/pack/companion_guard.h"

#include <algorithm>

#include "platform/files/file_operations.h"
#include "platform/table/companions.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

bool may_be_companion(const Path& file) {
  return file.has_extension("fpt") || file.has_extension("dbt") || file.has_extension(accessory_path(file).extension());
}

std::string family_name(const Path& file) {
  const std::string name = file.name();
  return upper(name.substr(0, name.find('.')));
}

}  // namespace

std::vector<FileLock> CompanionGuard::hold_tables_of(const Path& file, std::span<const Path> held) {
  std::vector<FileLock> locks;
  if (!may_be_companion(file)) return locks;
  for (const Path& table : namesakes_of(file)) {
    const auto is_table = [&](const Path& path) { return same_file(context_.files, path, table); };
    if (std::ranges::any_of(held, is_table) || !is_companion(file, table)) continue;
    locks.push_back(context_.locks.acquire(table, Access::Exclusive));
  }
  return locks;
}

const std::vector<Path>& CompanionGuard::namesakes_of(const Path& file) {
  const Path folder = context_.files.locate(file).parent();
  if (listed_folder_ != folder) {
    const std::vector<FileInfo> entries = context_.files.list(folder);
    namesakes_.clear();
    for (const FileInfo& entry : entries) namesakes_[family_name(entry.path)].push_back(entry.path);
    listed_folder_ = folder;
  }
  return namesakes_[family_name(file)];
}

bool CompanionGuard::is_companion(const Path& file, const Path& table) const {
  const std::optional<TableHeader> header = context_.tables.probe(table);
  if (!header) return false;
  // A table also finds a companion that is spelled in another case, unless there is one in its own.
  const auto is_file = [&](const Path& companion) {
    return companion.name() == file.name() ||
           (equal_ignoring_case(companion.name(), file.name()) && !file_exists(context_.files, companion));
  };
  return is_file(accessory_path(table)) ||
         (header->has_memos() && is_file(memo_path(context_.files, table, header->memo_format())));
}

}  // namespace quarn
