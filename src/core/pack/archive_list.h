// Which files and folders a backup archive holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/table/distinct_keys.h"
#include "platform/table/table.h"

namespace quarn {

struct ArchiveList {
  // The members' full paths, in the order of their numbers. A folder's ends in "/" or "\".
  std::vector<std::string> names;
  // When there is one, the archive stores this table in place of the names.
  std::optional<Table> file_list;

  // The members are the records before the first deleted one. Throws Error for a table without the two path fields.
  static ArchiveList of_file_list(Table file_list);
};

// The names in a text that ends each with a zero byte.
std::vector<std::string> zero_ended_names(std::string_view text);
bool names_folder(std::string_view member_name);

// A file-list table keeps the first 254 bytes of a path in 文件名1 and the rest in 文件名2.
std::vector<Field> listed_path_fields();
std::string listed_path(const Table& file_list, Row row);
// Throws the too large Error for more than 508 bytes.
void set_listed_path(Table& file_list, Row row, std::string_view path);

// The paths of a file-list table, those of its deleted records included.
// How the folders of a path are told apart: as they stand, or with "\" taken as "/" on both sides of a look-up.
enum class Separators { AsListed, Either };

class ListedPaths {
 public:
  explicit ListedPaths(const Table& file_list, Separators separators = Separators::AsListed);

  // True when path is not among them. Paths that differ in case are different files.
  bool wjm12isnewinlistfile(std::string_view path) const;

 private:
  std::string key_of(std::string_view path) const;

  DistinctKeys paths_;
  Separators separators_;
};

}  // namespace quarn
