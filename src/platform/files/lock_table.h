// Who is using which file, in this process and in others. Locks are advisory: only asking for one is ever refused.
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
  Window,     // as Exclusive, held by a window for as long as it shows the file
};

// Keeps other processes out for as long as it lives.
class SystemLock {
 public:
  virtual ~SystemLock() = default;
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

 private:
  FileSystem& files_;
  std::map<Path, std::weak_ptr<FileLock::Hold>> holds_;
};

}  // namespace quarn
