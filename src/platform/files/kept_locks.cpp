#include "platform/files/kept_locks.h"

#include <thread>

#include "platform/files/file_system.h"

namespace quarn {

FileLock KeptLocks::acquire(const Path& path, Access access) {
  if (const FileLock* lent = kept(path)) return *lent;
  return files_.locks().acquire(path, access);
}

FileLock KeptLocks::try_acquire_within(const Path& path, Access access, std::chrono::milliseconds patience) {
  constexpr auto kPause = std::chrono::milliseconds(20);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (true) {
    if (FileLock lock = try_acquire(path, access)) return lock;
    if (std::chrono::steady_clock::now() >= deadline) return {};
    std::this_thread::sleep_for(kPause);
  }
}

FileLock KeptLocks::try_acquire(const Path& path, Access access) {
  if (const FileLock* lent = kept(path)) return *lent;
  return files_.locks().try_acquire(path, access);
}

std::optional<Access> KeptLocks::held(const Path& path) { return files_.locks().held(path); }

const FileLock* KeptLocks::kept(const Path& path) {
  if (kept_.empty()) return nullptr;
  const auto found = kept_.find(files_.real_path(path));
  return found == kept_.end() ? nullptr : &found->second;
}

KeptFiles::~KeptFiles() {
  for (const Path& path : own_) locks_.kept_.erase(path);
}

bool KeptFiles::keep(const Path& path) {
  const Path real = locks_.files_.real_path(path);
  if (locks_.kept_.contains(real)) return true;
  FileLock lock = locks_.files_.locks().try_acquire(real, Access::Exclusive);
  if (!lock) return false;
  locks_.kept_.emplace(real, std::move(lock));
  own_.push_back(real);
  return true;
}

}  // namespace quarn
