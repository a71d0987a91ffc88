/*
 * Serves tables by path from one of two places: a map in memory for temporary names, or a
 * TableFile for the others. find_in_memory() makes that choice for reading and store() for
 * writing. write(), rewrite(), copy() and move() first ask the write check, then take their locks,
 * then change anything. What they get from both is kept in local variables, so it holds until the
 * method returns or throws. store(), rewriting() and the _locked methods take no lock themselves.
 */
#include "platform/table/table_store.h"

#include "platform/files/file_error.h"
#include "platform/files/file_operations.h"
#include "platform/files/replace.h"
#include "platform/files/user_names.h"
#include "platform/table/table_file.h"
#include "platform/table/table_layout.h"
#include "platform/table/table_writer.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// Upper case makes ~Sum.dbf and ~SUM.DBF one table. The folder is not part of the key.
std::string memory_key(const Path& path) { return upper(path.name()); }

// Older programs kept the accessory information after the end mark, where writing the table anew would lose it.
std::optional<std::string> accessory_in_tail(const TableFile& file) {
  std::string tail = file.tail();
  return tail.size() > 1 ? std::optional(std::move(tail)) : std::nullopt;
}

}  // namespace

TableStore::TableStore(FileSystem& files, Path program_folder)
    : files_(files), program_folder_(files.locate(program_folder)) {}

Path TableStore::locate(std::string_view name) const {
  const Path named = Path::from_text(trim(name)).with_default_extension("dbf");
  const Path path = files_.locate(is_program_file_name(named) ? program_folder_ / named : named);
  // A table in memory has no file on disk to take the spelling from, so the path kept with it
  // decides.
  const MemoryTable* kept = find_in_memory(path);
  return kept ? kept->path : path;
}

// Without the final dot, locate() would add its default extension: ORDERS would come back as
// ORDERS.dbf, another table.
std::string TableStore::name_of(const Path& path) { return path.text() + (path.extension().empty() ? "." : ""); }

bool TableStore::is_temporary(const Path& path) const {
  if (!path.native_name().starts_with('~')) return false;
  const Path folder = (program_folder_ / path).parent();
  return folder == program_folder_ || same_file(files_, folder, program_folder_);
}

bool TableStore::in_memory(const Path& path) const { return find_in_memory(path) != nullptr; }

bool TableStore::exists(const Path& path) const { return in_memory(path) || TableFile(files_, path).exists(); }

TableHeader TableStore::header(const Path& path) const {
  const MemoryTable* kept = find_in_memory(path);
  if (!kept) return TableFile(files_, path).header();
  return plan_layout(kept->table.fields(), kept->table.row_count(), kept->version).header;
}

std::optional<TableHeader> TableStore::probe(const Path& path) const {
  try {
    return header(path);
  } catch (const Error&) {
    return std::nullopt;
  }
}

Table TableStore::read(const Path& path, const FileLock* held) const { return read_first(path, kNoRow, held); }

Table TableStore::read_first(const Path& path, Row count, const FileLock* held) const {
  // The lock comes before the lookup and lasts until the copy is made. read() passes kNoRow as
  // count, which stands for no limit.
  const FileLock reading = lock(path, Access::Shared, held);
  const MemoryTable* kept = find_in_memory(path);
  if (!kept) return TableFile(files_, path).read(count);
  Table table = kept->table;
  table.truncate(count);
  return table;
}

// The version comes from options and not from the table on disk, so the default options turn a
// dBASE III table into a standard one.
void TableStore::write(const Path& path, const Table& table, const TableWriteOptions& options) {
  const FileLock checking = checked({{.path = path, .table = table, .held = options.held}});
  const FileLock writing = lock(path, Access::Exclusive, options.held);
  store(path, table, options.version, options.accessory);
}

void TableStore::rewrite(const Path& path, const Table& table, const FileLock* held) {
  const FileLock checking = checked({{.path = path, .table = table, .held = held}});
  const FileLock writing = lock(path, Access::Exclusive, held);
  // Asked only under the lock, since version and accessory information come from the old files,
  // which must not change before store() replaces them.
  const Rewriting how = rewriting(path);
  store(path, table, how.version, how.accessory);
}

void TableStore::rewrite_together(const std::vector<TableRewrite>& tables) {
  const FileLock checking = checked(tables);
  std::vector<FileLock> locks;
  // All locks are taken before anything is staged, so a table in use stops the whole change while
  // no file has been touched.
  for (const TableRewrite& each : tables) locks.push_back(lock(each.path, Access::Exclusive, each.held));

  // The tables in memory cannot fail halfway, so they follow once the files are in place.
  std::vector<const TableRewrite*> kept;
  std::optional<FileSetReplacement> set;
  for (const TableRewrite& each : tables) {
    if (is_temporary(each.path)) {
      kept.push_back(&each);
      continue;
    }
    if (set) {
      set->also_known_by(each.path);
    } else {
      set.emplace(files_, each.path);
    }
    const Rewriting how = rewriting(each);
    // Staging leaves the old files in place until commit(), so an Error at the third table still
    // leaves the first two as they were.
    TableFile(files_, each.path).stage_write(*set, each.table, how.version, how.accessory);
  }
  if (set) set->commit();
  for (const TableRewrite* each : kept) {
    const Rewriting how = rewriting(*each);
    store(each->path, each->table, how.version, how.accessory);
  }
}

std::string TableStore::read_accessory(const Path& path) const {
  // With no accessory information, a table in memory answers with the lone end mark, just what
  // encode_table() puts after the records of a file.
  if (const MemoryTable* kept = find_in_memory(path)) return kept->accessory.value_or(std::string(1, kEndMark));
  const TableFile file(files_, path);
  if (auto accessory = file.accessory()) return std::move(*accessory);
  return file.tail();
}

void TableStore::write_accessory(const Path& path, std::string_view bytes) {
  const FileLock writing = lock(path, Access::Exclusive);
  if (in_memory(path)) {
    memory_.at(memory_key(path)).accessory = bytes;
  } else {
    TableFile(files_, path).write_accessory(bytes);
  }
}

FileLock TableStore::check_transfer(const Path& from, const Path& to, bool moves) {
  // The source is read in full only when the rule concerns the target and the source has a
  // readable table header. read() takes and releases its own shared lock.
  if (!check_ || !check_->concerns(to) || !probe(from)) return {};
  // A move names its source as removed, so that a rule about unique keys need not count the same
  // records twice.
  return checked({{.path = to, .table = read(from)}}, moves ? std::vector{from} : std::vector<Path>());
}

void TableStore::copy(const Path& from, const Path& to) {
  if (same_table(from, to)) return;
  const FileLock checking = check_transfer(from, to, false);
  const FileLock reading = lock(from, Access::Shared);
  const FileLock writing = lock(to, Access::Exclusive);
  copy_locked(from, to);
}

void TableStore::move(const Path& from, const Path& to) {
  if (same_table(from, to)) return;
  const FileLock checking = check_transfer(from, to, true);
  const FileLock removing = lock(from, Access::Exclusive);
  const FileLock writing = lock(to, Access::Exclusive);
  // Tested before copying, since a source that cannot be removed would otherwise be left beside
  // its new copy.
  if (is_read_only(files_, from)) throw file_error(ErrorCode::ReadOnly, from);
  copy_locked(from, to);
  remove_locked(from, to);
}

void TableStore::remove(const Path& path) {
  const FileLock removing = lock(path, Access::Exclusive);
  remove_locked(path, {});
}

void TableStore::materialize(const Path& path) {
  const MemoryTable* kept = find_in_memory(path);
  if (!kept) return;
  // Written before the entry goes, so a failed write leaves the table in memory. Afterwards the
  // path is served from the files, until store() takes it into memory again and removes them.
  TableFile(files_, kept->path).write(kept->table, kept->version, kept->accessory);
  memory_.erase(memory_key(path));
}

std::vector<Path> TableStore::memory_tables() const {
  std::vector<Path> paths;
  for (const auto& [key, kept] : memory_) paths.push_back(kept.path);
  return paths;
}

FileLock TableStore::checked(const std::vector<TableRewrite>& written, const std::vector<Path>& removed) {
  return check_ ? check_->before_writing(written, removed) : FileLock();
}

const TableStore::MemoryTable* TableStore::find_in_memory(const Path& path) const {
  // The key holds no folder, so a ~ name in another folder must be turned away here.
  if (!is_temporary(path)) return nullptr;
  const auto found = memory_.find(memory_key(path));
  return found == memory_.end() ? nullptr : &found->second;
}

TableStore::Rewriting TableStore::rewriting(const Path& path) const {
  // No accessory is given here, because store() then keeps the one in memory.
  if (const MemoryTable* kept = find_in_memory(path)) return {kept->version, std::nullopt};
  const TableFile file(files_, path);
  if (!file.exists()) return {};
  return {file.header().version(), file.accessory() ? std::nullopt : accessory_in_tail(file)};
}

TableStore::Rewriting TableStore::rewriting(const TableRewrite& table) const {
  // A table written in full needs nothing of the old file, which need not even be a table.
  Rewriting how = table.version && table.accessory ? Rewriting() : rewriting(table.path);
  if (table.version) how.version = *table.version;
  if (table.accessory) how.accessory = table.accessory;
  return how;
}

bool TableStore::same_table(const Path& a, const Path& b) const {
  // A table in memory has a single entry in the map, so equal addresses mean the same table. If b
  // is not in memory, its null differs from the address of a.
  return in_memory(a) ? find_in_memory(a) == find_in_memory(b) : same_file(files_, a, b);
}

FileLock TableStore::lock(const Path& path, Access access, const FileLock* held) const {
  if (!held || !*held) return files_.kept_locks().acquire(path, access);
  // A window's hold lets other processes read the table, but not while its files are being replaced.
  return access == Access::Exclusive ? files_.locks().tighten(*held, path) : FileLock();
}

void TableStore::store(const Path& path, const Table& table, TableVersion version,
                       const std::optional<std::string>& accessory) {
  if (!is_temporary(path)) return TableFile(files_, path).write(table, version, accessory);

  MemoryTable fresh{program_folder_.native_child(path.native_name()), table_in_version(table, version), version,
                    accessory};
  if (const MemoryTable* kept = find_in_memory(path)) {
    fresh.path = kept->path;
    if (!accessory) fresh.accessory = kept->accessory;
  } else {
    // Files of that name, such as those of materialize(), give way to the table in memory. Their
    // accessory information is read first, as remove() takes the files away. The map changes last,
    // so a failure here leaves it as it was.
    TableFile superseded(files_, fresh.path);
    if (!accessory) fresh.accessory = superseded.accessory();
    superseded.remove();
  }
  memory_.insert_or_assign(memory_key(path), std::move(fresh));
}

void TableStore::copy_locked(const Path& from, const Path& to) {
  if (const MemoryTable* kept = find_in_memory(from)) return store(to, kept->table, kept->version, kept->accessory);
  const TableFile source(files_, from);
  if (!is_temporary(to)) return TableFile(files_, to).copy_from(source);
  const std::optional<std::string> accessory = source.accessory();
  // When the source has neither an accessory file nor a longer tail, store() gets none and keeps
  // the target's.
  store(to, source.read(), source.header().version(), accessory ? accessory : accessory_in_tail(source));
}

void TableStore::remove_locked(const Path& path, const Path& successor) {
  if (in_memory(path)) {
    memory_.erase(memory_key(path));
  } else {
    TableFile(files_, path).remove(successor);
  }
}

}  // namespace quarn
