#include "platform/files/lock_table.h"

#include "platform/files/file_error.h"
#include "platform/files/file_system.h"

namespace quarn {

FileLock LockTable::acquire(const Path& path, Access access) {
  FileLock lock = try_acquire(path, access);
  if (!lock) throw file_error(ErrorCode::FileInUse, files_.locate(path));
  return lock;
}

FileLock LockTable::try_acquire(const Path& path, Access access) {
  std::erase_if(holds_, [](const auto& entry) { return entry.second.expired(); });
  const Path file = files_.real_path(path);
  if (const auto found = holds_.find(file); found != holds_.end()) {
    auto hold = found->second.lock();
    return access == Access::Shared && hold->access == Access::Shared ? FileLock(std::move(hold)) : FileLock();
  }
  auto system_lock = files_.try_system_lock(file, access);
  if (!system_lock) return {};
  auto hold = std::make_shared<FileLock::Hold>(FileLock::Hold{access, std::move(system_lock)});
  holds_[file] = hold;
  return FileLock(std::move(hold));
}

std::optional<Access> LockTable::held(const Path& path) {
  const auto found = holds_.find(files_.real_path(path));
  if (found == holds_.end() || found->second.expired()) return std::nullopt;
  return found->second.lock()->access;
}

FileLock LockTable::tighten(const FileLock& own, const Path& path) {
  if (!own) return acquire(path, Access::Exclusive);
  if (own.hold_->access == Access::Exclusive) return {};
  auto tightened = own.hold_->system_lock->tighten();
  if (!tightened) throw file_error(ErrorCode::FileInUse, files_.locate(path));
  return FileLock(std::make_shared<FileLock::Hold>(FileLock::Hold{Access::Exclusive, std::move(tightened)}));
}

}  // namespace quarn
