// The files of a restore that travel together, as a table does with its memo and accessory files.
//
// A restore writes such a set whole or not at all: it asks once for all of it, stages each member as it comes, from
// whichever archive, and renames them into place together when the last one has been written. So a failure, a Cancel
// or Escape at any moment leaves the set all old or all new.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/pack/attribute_record.h"
#include "platform/files/path.h"

namespace quarn {

class FileSetReplacement;

// Numbers the files so that those which may belong together share a number, the place of the first of them. They are
// judged by their names alone, ignoring case, and rather too many are put together than too few.
std::vector<std::size_t> number_table_sets(const std::vector<Path>& files);

struct TableSet {
  std::vector<Path> members;  // as the archives name them
  std::size_t table = 0;      // the member that the set is known by
  // Where the members go, once the user has been asked; the members themselves or their free namesakes.
  std::vector<Path> targets;
  std::unique_ptr<FileSetReplacement> replacement;
  std::vector<bool> staged;
  std::vector<std::optional<AttributeRecord>> attributes;
  bool failed = false;

  std::size_t place_of(const Path& member) const;
  bool complete() const;
};

// The sets among the files that one restore writes. One object serves all its archives.
class TableSets {
 public:
  // The files by their targets. Those that belong to no other stay out.
  explicit TableSets(const std::vector<Path>& files);
  TableSets(TableSets&&) noexcept;
  TableSets& operator=(TableSets&&) noexcept;
  // Discards what is staged of a set that is not complete.
  ~TableSets();

  // Null for a file that belongs to no set.
  TableSet* set_of(const Path& file);
  // The sets that have something staged and still lack a member, as when an archive could not be read.
  std::vector<TableSet*> unfinished();

 private:
  std::vector<std::unique_ptr<TableSet>> sets_;
  std::vector<std::pair<Path, TableSet*>> by_file_;  // sorted
};

}  // namespace quarn
