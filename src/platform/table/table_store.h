// Tables by name. Temporary ones ("~…" in the program folder) live in memory; all others are files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/kept_locks.h"
#include "platform/files/path.h"
#include "platform/table/table.h"
#include "platform/table/table_header.h"

namespace quarn {

struct TableWriteOptions {
  TableVersion version = TableVersion::Standard;
  // Replaced together with the table. Without it, the accessory information that the name has stays.
  std::optional<std::string> accessory;
  // The caller's own lock on the table, which then does not stand in its way.
  const FileLock* held = nullptr;
};

// One of the tables that TableStore::rewrite_together changes. Without version and accessory it is written back as
// rewrite() does; a table that does not exist yet is created.
struct TableRewrite {
  Path path;
  Table table;
  // The caller's own lock on the table, if it has one.
  const FileLock* held = nullptr;
  // The version to write in, in place of the one that the table has.
  std::optional<TableVersion> version;
  // Replaces the accessory information, as in TableWriteOptions.
  std::optional<std::string> accessory;
};

// A rule that the program keeps over tables, such as keys that are unique over several of them, which the store asks
// about every change before it writes anything of it.
class TableWriteCheck {
 public:
  virtual ~TableWriteCheck() = default;
  // Whether what the table will hold matters to the rule, so that a copy onto it is read for it.
  virtual bool concerns(const Path& path) = 0;
  // The tables that a change writes, with what they will hold and the caller's locks on them, and those that it
  // removes, as a move removes its source. Throws Error to keep the whole change from being written; what it gives is
  // held until the change is done.
  [[nodiscard]] virtual FileLock before_writing(const std::vector<TableRewrite>& written,
                                                const std::vector<Path>& removed) = 0;
};

// Paths are those that locate() gives. Whatever fails throws Error: FileMissing, FileInUse (locked against the access),
// ReadOnly, NotATable, DamagedFile, BadMemoFile, ReadFailed or WriteFailed. A table, its memo file and its accessory
// file change as a set: a failure, or a crash at any moment, leaves all of them old or all of them new.
class TableStore {
 public:
  TableStore(FileSystem& files, Path program_folder);

  // Asked before every write, copy and move; none at first. It must stay until it is taken away again.
  void set_write_check(TableWriteCheck* check) { check_ = check; }

  // The full path of the table that a user, formula or script names, with ".dbf" when it has no extension, and spelled
  // as on disk when it exists. A relative name is taken as the file system takes it (resolve_user_name), a "~" one in
  // this store's program folder.
  Path locate(std::string_view name) const;
  // The name for which locate() gives path again: its text, with a final "." when it has no extension.
  static std::string name_of(const Path& path);
  // Whether a table of that name is kept in memory when it is written.
  bool is_temporary(const Path& path) const;
  bool in_memory(const Path& path) const;
  bool exists(const Path& path) const;

  // Reads the header only, whoever holds the table.
  TableHeader header(const Path& path) const;
  // The same for any file: nothing when it is missing, unreadable or no table.
  std::optional<TableHeader> probe(const Path& path) const;

  // held is the caller's own lock on the table, if it has one.
  Table read(const Path& path, const FileLock* held = nullptr) const;
  // The first records only, at a cost that does not depend on the number of the others.
  Table read_first(const Path& path, Row count, const FileLock* held = nullptr) const;
  void write(const Path& path, const Table& table, const TableWriteOptions& options = {});
  // Writes a changed table back in the version that it has.
  void rewrite(const Path& path, const Table& table, const FileLock* held = nullptr);
  // Rewrites each as rewrite() does, and all of them as one set: after a failure, or a crash at any moment, the next
  // open of any of them finds all of them old or all of them new. The paths name different tables.
  void rewrite_together(const std::vector<TableRewrite>& tables);

  // The accessory file's bytes; without that file whatever follows the records, end mark included.
  std::string read_accessory(const Path& path) const;
  // Takes the table's exclusive lock: a window that holds the table writes its own settings over these when it saves.
  void write_accessory(const Path& path, std::string_view bytes);

  // For a copy or a move of a file that may be a table, by whatever means: asks the check about what the target would
  // then hold, as copy() and move() do. Throws its Error; what it gives is to be held until the file is in place.
  [[nodiscard]] FileLock check_transfer(const Path& from, const Path& to, bool moves);
  // With the companions. A source without accessory file leaves the target's in place. Onto itself, nothing happens.
  void copy(const Path& from, const Path& to);
  void move(const Path& from, const Path& to);
  // With the companions. A missing table is no failure.
  void remove(const Path& path);

  // Turns a table in memory into files, for something outside the store; any other path is left alone.
  void materialize(const Path& path);
  // The tables in memory, sorted by name.
  std::vector<Path> memory_tables() const;

 private:
  struct MemoryTable {
    Path path;
    Table table;
    TableVersion version = TableVersion::Standard;
    std::optional<std::string> accessory;
  };

  struct Rewriting {
    TableVersion version = TableVersion::Standard;
    std::optional<std::string> accessory;
  };

  FileLock checked(const std::vector<TableRewrite>& written, const std::vector<Path>& removed = {});
  const MemoryTable* find_in_memory(const Path& path) const;
  // How rewrite() writes the table at path again. Expects the lock to be held.
  Rewriting rewriting(const Path& path) const;
  // The same, with what the caller asks for in place of the table's own.
  Rewriting rewriting(const TableRewrite& table) const;
  bool same_table(const Path& a, const Path& b) const;
  // When the caller holds the table already, an empty lock for reading, and for writing one that keeps the readers of
  // other processes out as well.
  FileLock lock(const Path& path, Access access, const FileLock* held = nullptr) const;
  // These expect the locks to be held.
  void store(const Path& path, const Table& table, TableVersion version, const std::optional<std::string>& accessory);
  void copy_locked(const Path& from, const Path& to);
  void remove_locked(const Path& path, const Path& successor);

  FileSystem& files_;
  Path program_folder_;
  std::map<std::string, MemoryTable> memory_;  // by upper-case name
  TableWriteCheck* check_ = nullptr;
};

}  // namespace quarn
