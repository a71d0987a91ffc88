// The files that a long job of this process keeps from other programs for its whole length, as a script run keeps the
// tables that it changes. Everything in the process takes its locks here: the job's own steps, which the lock table
// would refuse a second hold, are lent the kept one, whatever access they ask for. Any other file is the lock table's.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "platform/files/lock_table.h"

namespace quarn {

class FileSystem;

// Reached as FileSystem::kept_locks(). It must not outlive the file system.
class KeptLocks {
 public:
  explicit KeptLocks(FileSystem& files) : files_(files) {}
  KeptLocks(const KeptLocks&) = delete;
  KeptLocks& operator=(const KeptLocks&) = delete;

  // As the lock table's, except for a kept file, which is lent.
  [[nodiscard]] FileLock acquire(const Path& path, Access access);
  [[nodiscard]] FileLock try_acquire(const Path& path, Access access);
  // As try_acquire, asking again for up to patience while another holder is in the way: for holders that keep a file
  // only for the moment of a short change.
  [[nodiscard]] FileLock try_acquire_within(const Path& path, Access access, std::chrono::milliseconds patience);
  bool available(const Path& path, Access access) { return static_cast<bool>(try_acquire(path, access)); }
  // How this process holds the file, if it does: a kept file exclusively.
  std::optional<Access> held(const Path& path);

 private:
  friend class KeptFiles;

  // Null when the file is not kept.
  const FileLock* kept(const Path& path);

  FileSystem& files_;
  std::map<Path, FileLock> kept_;  // by real path
};

// Keeps files exclusively for as long as it lives.
class KeptFiles {
 public:
  explicit KeptFiles(KeptLocks& locks) : locks_(locks) {}
  KeptFiles(const KeptFiles&) = delete;
  KeptFiles& operator=(const KeptFiles&) = delete;
  ~KeptFiles();

  // False when another holder, in this process or another, is in the way. A file that does not exist yet is kept as
  // well, and held once it is put in place. A file that is kept already stays kept as it was.
  bool keep(const Path& path);

 private:
  KeptLocks& locks_;
  std::vector<Path> own_;  // real paths
};

}  // namespace quarn
