// A table file for the time of a run that works on it in memory.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/scoped_entry.h"
#include "platform/files/lock_table.h"
#include "platform/text/error.h"

namespace quarn {

// Record sets that name the file meanwhile read the table in memory.
class RunTable {
 public:
  enum class Use { Read, Change };

  // To change the file it is locked, unless somebody else holds it. Fails with missing + name, or because the table
  // cannot be read.
  RunTable(Engine& engine, std::string_view name, Use use, const std::string& missing);

  const Path& file() const { return file_; }
  bool is_named(std::string_view name) const;
  Table& table() { return table_; }
  bool is_locked() const { return static_cast<bool>(lock_); }
  // Fails unless it is.
  void require_lock() const;
  // Writes the table, when it has changed, back to its locked file. Throws Error.
  void save();
  // Gives what change gives, which changes table(). Should the user stop the run meanwhile, what change has done so far
  // is written back before the stop goes on, as the screen log has told it, and as a failure leaves it.
  template <typename Change>
  auto keeping_on_stop(Change change) -> decltype(change()) {
    try {
      return change();
    } catch (const Aborted&) {
      save_on_stop();
      throw;
    }
  }

 private:
  void save_on_stop();

  Engine& engine_;
  Path file_;
  FileLock lock_;
  Table table_;
  Table as_read_;
  ScopedEntry<TableStandIn> stand_in_;
};

}  // namespace quarn
