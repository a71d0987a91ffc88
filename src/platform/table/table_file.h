// A table on disk: its file, with its memo and accessory files. TableStore adds the locks and the tables in memory.
#pragma once

#include <optional>
#include <string>

#include "platform/files/path.h"
#include "platform/table/table.h"
#include "platform/table/table_header.h"

namespace quarn {

class FileSetReplacement;
class FileSystem;

// Failures are thrown as Error. Each change replaces the files as a set.
class TableFile {
 public:
  // Settles a replacement that was interrupted.
  TableFile(FileSystem& files, Path path);

  bool exists() const;
  TableHeader header() const;
  Table read(Row limit = kNoRow) const;
  // The accessory file's bytes, if there is one.
  std::optional<std::string> accessory() const;
  // Whatever follows the records, end mark included.
  std::string tail() const;

  // Without accessory, an accessory file stays as it is.
  void write(const Table& table, TableVersion version, const std::optional<std::string>& accessory);
  // The same, staged in a set that may hold other tables too, and done when that set is committed.
  void stage_write(FileSetReplacement& set, const Table& table, TableVersion version,
                   const std::optional<std::string>& accessory) const;
  void write_accessory(std::string_view bytes);
  // Byte for byte.
  void copy_from(const TableFile& source);
  // successor is the table that this one has been moved to. As x.ry does with x.dbf, it may share the memo file.
  void remove(const Path& successor = {});

 private:
  // Stages the removal of the present memo file, unless it is of a kind that is being replaced.
  void drop_memo_file(FileSetReplacement& set, const std::vector<MemoFormat>& replaced) const;

  FileSystem& files_;
  Path path_;
};

}  // namespace quarn
