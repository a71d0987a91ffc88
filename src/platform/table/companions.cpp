/*
 * Decides which memo and accessory files go with a table. A memo file has two candidate names: the
 * usual one, which replaces the table's extension, and the table's own, which is added after it.
 * memo_path chooses between them for writing and find_memo_file for reading, both starting from
 * the table's real path. The two companion lists cover both names for both formats, since the
 * table's header may not tell which files are there.
 */
#include "platform/table/companions.h"

#include <algorithm>
#include <array>

#include "platform/files/file_operations.h"
#include "platform/table/table_layout.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

std::string memo_extension(MemoFormat format) { return format == MemoFormat::Fpt ? "fpt" : "dbt"; }

Path own_memo_path(const Path& table, MemoFormat format) { return table.with_suffix("." + memo_extension(format)); }

bool usual_name_is_taken(FileSystem& files, const Path& table, MemoFormat format) {
  // A table whose extension is the memo file's own would otherwise get its own path as the memo
  // path.
  if (table.has_extension("del") || table.has_extension(memo_extension(format))) return true;
  return std::ranges::any_of(std::array{"dbf", "ry"}, [&](const char* extension) {
    const Path neighbour = table.with_extension(extension);
    // A neighbour claims x.fpt only if it has memos of this format and no memo file under its own
    // name. So x.tmp beside such an x.dbf writes to x.tmp.fpt, but may use x.fpt once x.dbf.fpt
    // exists.
    return !table.has_extension(extension) && std::ranges::count(memo_formats_of(files, neighbour), format) > 0 &&
           !file_exists(files, own_memo_path(neighbour, format));
  });
}

}  // namespace

// Records point into their memo file, so it stays beside the real table however that is reached.
Path memo_path(FileSystem& files, const Path& named, MemoFormat format) {
  const Path table = files.real_path(named);
  const Path own = own_memo_path(table, format);
  const Path usual = table.with_extension(memo_extension(format));
  // An existing file under the own name wins, so the choice holds even after the neighbour has
  // gone.
  return file_exists(files, own) || usual_name_is_taken(files, table, format) ? own : usual;
}

std::optional<Path> find_memo_file(FileSystem& files, const Path& named, MemoFormat format) {
  const Path table = files.real_path(named);
  // The own name must be tried first, because x.fpt may belong to a neighbour.
  for (const Path& candidate : {own_memo_path(table, format), table.with_extension(memo_extension(format))}) {
    if (file_exists(files, candidate)) return files.locate(candidate);
  }
  return std::nullopt;
}

Path accessory_path(const Path& table) {
  return table.with_suffix(table.extension().empty() ? "..quarnacc" : ".quarnacc");
}

std::vector<Path> possible_companions(const Path& table) {
  std::vector<Path> names;
  for (const MemoFormat format : {MemoFormat::Fpt, MemoFormat::Dbt}) {
    names.push_back(table.with_extension(memo_extension(format)));
    names.push_back(own_memo_path(table, format));
  }
  names.push_back(accessory_path(table));
  return names;
}

std::vector<MemoFormat> memo_formats_of(FileSystem& files, const Path& table) {
  if (!file_exists(files, table)) return {};
  try {
    const TableHeader header = read_layout(*files.open_read(table)).header;
    if (!header.has_memos()) return {};
    return {header.memo_format()};
  } catch (const Error& error) {
    // Only an unreadable table counts as possibly having either kind; other errors reach the
    // caller.
    if (error.code() != ErrorCode::NotATable && error.code() != ErrorCode::DamagedFile) throw;
    return {MemoFormat::Fpt, MemoFormat::Dbt};
  }
}

std::vector<Path> existing_companions(FileSystem& files, const Path& table) {
  const Path own = files.locate(table);
  std::vector<Path> companions;
  const auto add = [&](const Path& name) {
    if (!file_exists(files, name)) return;
    const Path found = files.locate(name);
    // Several candidate names can lead to one file, or to the table itself, as when x.dbt is the
    // table. Comparing located paths keeps each file in the list once and the table out of it.
    if (found != own && std::ranges::count(companions, found) == 0) companions.push_back(found);
  };
  for (const MemoFormat format : {MemoFormat::Dbt, MemoFormat::Fpt}) {
    add(table.with_extension(memo_extension(format)));
    add(own_memo_path(table, format));
  }
  add(accessory_path(table));
  return companions;
}

}  // namespace quarn
