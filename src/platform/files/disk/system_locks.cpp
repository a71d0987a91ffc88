#include "platform/files/disk/system_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "platform/files/disk/descriptor.h"

namespace quarn {
namespace {

constexpr off_t kReadByte = 0;
constexpr off_t kWindowByte = 1;

enum class Outcome { Set, InTheWay, Unsupported };

Outcome set_lock(const Descriptor& descriptor, short type, off_t start, off_t length) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = start;
  range.l_len = length;
  if (::fcntl(descriptor.number(), F_OFD_SETLK, &range) == 0) return Outcome::Set;
  // A description opened for reading only cannot write a byte (EBADF), and some volumes have no locks at all.
  return errno == EAGAIN || errno == EACCES ? Outcome::InTheWay : Outcome::Unsupported;
}

// A folder cannot be opened for writing, so it could never hold the writer's byte; it is locked whole instead, which
// every process does alike for folders. Only exclusive holders keep each other out there.
bool set_folder_lock(const Descriptor& descriptor, Access access) {
  const int operation = (access == Access::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  return ::flock(descriptor.number(), operation) == 0 || errno != EWOULDBLOCK;
}

bool is_folder(const Descriptor& descriptor) {
  struct stat status {};
  return ::fstat(descriptor.number(), &status) == 0 && S_ISDIR(status.st_mode);
}

// False when another holder is in the way. Turns the description's locks into those of access, from any others it
// has; a change that fails leaves them as they were. A description that may not write holds as a reader.
bool set_locks(const Descriptor& descriptor, Access access) {
  if (is_folder(descriptor)) return set_folder_lock(descriptor, access);
  if (access == Access::Exclusive) {
    const Outcome written = set_lock(descriptor, F_WRLCK, kReadByte, 2);
    if (written != Outcome::Unsupported) return written == Outcome::Set;
  }
  if (set_lock(descriptor, F_RDLCK, kReadByte, 1) == Outcome::InTheWay) return false;
  if (access == Access::Window) return set_lock(descriptor, F_WRLCK, kWindowByte, 1) != Outcome::InTheWay;
  if (access == Access::Shared) set_lock(descriptor, F_UNLCK, kWindowByte, 1);
  return true;
}

// Writing a byte takes a description that may write. A file that this process cannot write is only read, which
// still keeps out the exclusive holders of other processes.
Descriptor open_for(const Path& path, Access access) {
  constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  if (access != Access::Shared) {
    if (Descriptor descriptor(::open(path.native().c_str(), O_RDWR | kFlags)); descriptor) return descriptor;
  }
  return Descriptor(::open(path.native().c_str(), O_RDONLY | kFlags));
}

// Nothing when another holder is in the way. A file that cannot be opened, or a volume without locks, is no obstacle.
// A fresh description holds nothing, so one that fails halfway is closed with what it took.
std::optional<Descriptor> lock_file(const Path& path, Access access) {
  Descriptor descriptor = open_for(path, access);
  if (descriptor && !set_locks(descriptor, access)) return std::nullopt;
  return descriptor;
}

// Whether the description is still of the file that the name leads to: another holder may have renamed a new file
// into that place between the open and the lock, and a lock of the old one keeps nobody out.
bool still_named(const Descriptor& descriptor, const Path& path) {
  struct stat held {};
  struct stat named {};
  if (::fstat(descriptor.number(), &held) != 0) return true;
  if (::stat(path.native().c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// As lock_file, for the file that the name leads to once the lock is taken.
std::optional<Descriptor> lock_named_file(const Path& path, Access access) {
  constexpr int kAttempts = 8;
  for (int attempt = 1;; ++attempt) {
    std::optional<Descriptor> descriptor = lock_file(path, access);
    if (!descriptor || !*descriptor || attempt == kAttempts || still_named(*descriptor, path)) return descriptor;
  }
}

}  // namespace

struct SystemLocks::Held {
  Path path;
  Access access;
  Descriptor descriptor;
  int tightenings = 0;

  Access in_force() const { return tightenings > 0 ? Access::Exclusive : access; }
};

// Keeps a hold exclusive while it lives.
class SystemLocks::Tightened final : public SystemLock {
 public:
  explicit Tightened(std::shared_ptr<Held> held) : held_(std::move(held)) { ++held_->tightenings; }
  ~Tightened() override {
    // Giving up a lock is never refused.
    if (--held_->tightenings == 0 && held_->descriptor) set_locks(held_->descriptor, held_->access);
  }

  std::unique_ptr<SystemLock> tighten() override { return std::make_unique<Tightened>(held_); }

 private:
  std::shared_ptr<Held> held_;
};

class SystemLocks::Handle final : public SystemLock {
 public:
  explicit Handle(std::shared_ptr<Held> held) : held_(std::move(held)) {}

  std::unique_ptr<SystemLock> tighten() override {
    if (held_->in_force() != Access::Exclusive && held_->descriptor &&
        !set_locks(held_->descriptor, Access::Exclusive)) {
      return nullptr;
    }
    return std::make_unique<Tightened>(held_);
  }

 private:
  std::shared_ptr<Held> held_;
};

std::unique_ptr<SystemLock> SystemLocks::try_lock(const Path& path, Access access) {
  std::optional<Descriptor> descriptor = lock_named_file(path, access);
  if (!descriptor) return nullptr;
  auto held = std::make_shared<Held>(Held{path, access, std::move(*descriptor)});
  std::erase_if(held_, [](const auto& entry) { return entry.expired(); });
  held_.push_back(held);
  return std::make_unique<Handle>(std::move(held));
}

void SystemLocks::carry_over(const Path& from, const Path& to, const std::function<void()>& rename) {
  std::vector<std::pair<std::shared_ptr<Held>, Descriptor>> renewals;
  for (const auto& entry : held_) {
    const std::shared_ptr<Held> held = entry.lock();
    if (held && held->path == to) {
      renewals.emplace_back(held, lock_file(from, held->in_force()).value_or(Descriptor()));
    }
  }
  rename();
  for (auto& [held, descriptor] : renewals) held->descriptor = std::move(descriptor);
}

}  // namespace quarn
