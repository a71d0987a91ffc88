// Who is using which file, in this process and in others. Locks are advisory: only asking for one is ever refused.
//
// Within this process a window's hold admits nobody. Other processes may still read a file that a window holds, as a
// second user makes a read-only copy of a table that the first has open, but they may not write it or hold it with a
// window of their own.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/files/path.h"

namespace quarn {

class FileSystem;

enum class Access {
  Shared,     // admits other shared users
  Exclusive,  // admits nobody
  Window,     // held by a window for as long as it shows the file: as Exclusive, but admits other processes' readers
};

// Keeps other processes out, as far as its access says, for as long as it lives.
class SystemLock {
 public:
  virtual ~SystemLock() = default;
  // Keeps out every other process, readers too, for as long as the result lives; null when one of them holds the file.
  virtual std::unique_ptr<SystemLock> tighten() = 0;
};

// Holds a file until it, and every copy of it, is released or destroyed; it outlasts replacing the file. It must not
// outlive the file system.
class FileLock {
 public:
  FileLock() = default;

  explicit operator bool() const { return hold_ != nullptr; }
  void release() { hold_.reset(); }

 private:
  friend class LockTable;
  struct Hold {
    Access access;
    std::unique_ptr<SystemLock> system_lock;
  };
  explicit FileLock(std::shared_ptr<Hold> hold) : hold_(std::move(hold)) {}

  std::shared_ptr<Hold> hold_;
};

// Reached as FileSystem::locks(). A file that does not exist yet can be locked too.
class LockTable {
 public:
  explicit LockTable(FileSystem& files) : files_(files) {}
  LockTable(const LockTable&) = delete;
  LockTable& operator=(const LockTable&) = delete;

  // Throws the file in use Error.
  [[nodiscard]] FileLock acquire(const Path& path, Access access);
  // An empty lock when the file is in use.
  [[nodiscard]] FileLock try_acquire(const Path& path, Access access);
  bool available(const Path& path, Access access) { return static_cast<bool>(try_acquire(path, access)); }
  // How this process holds the file, if it does.
  std::optional<Access> held(const Path& path);
  // The caller's own lock on path, made to keep out other processes' readers too for as long as the result lives, as
  // replacing a set of files needs: a reader must not meet the new table with the old memo file. Throws the file in use
  // Error when another process holds the file.
  [[nodiscard]] FileLock tighten(const FileLock& own, const Path& path);

 private:
  FileSystem& files_;
  std::map<Path, std::weak_ptr<FileLock::Hold>> holds_;
};

}  // namespace quarn
