#include "platform/files/disk/system_locks.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/files/disk/descriptor.h"

namespace quarn {
namespace {

// Nothing when another holder is in the way. A file that cannot be opened, or a volume without locks, is no obstacle.
std::optional<Descriptor> lock_file(const Path& path, bool exclusive) {
  Descriptor descriptor(::open(path.native().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  const int operation = (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  if (descriptor && ::flock(descriptor.number(), operation) != 0 && errno == EWOULDBLOCK) return std::nullopt;
  return descriptor;
}

}  // namespace

struct SystemLocks::Held {
  Path path;
  bool exclusive;
  Descriptor descriptor;
};

class SystemLocks::Handle final : public SystemLock {
 public:
  explicit Handle(std::shared_ptr<Held> held) : held_(std::move(held)) {}

 private:
  std::shared_ptr<Held> held_;
};

std::unique_ptr<SystemLock> SystemLocks::try_lock(const Path& path, bool exclusive) {
  std::optional<Descriptor> descriptor = lock_file(path, exclusive);
  if (!descriptor) return nullptr;
  auto held = std::make_shared<Held>(Held{path, exclusive, std::move(*descriptor)});
  std::erase_if(held_, [](const auto& entry) { return entry.expired(); });
  held_.push_back(held);
  return std::make_unique<Handle>(std::move(held));
}

void SystemLocks::carry_over(const Path& from, const Path& to, const std::function<void()>& rename) {
  std::vector<std::pair<std::shared_ptr<Held>, Descriptor>> renewals;
  for (const auto& entry : held_) {
    const std::shared_ptr<Held> held = entry.lock();
    if (held && held->path == to) renewals.emplace_back(held, lock_file(from, held->exclusive).value_or(Descriptor()));
  }
  rename();
  for (auto& [held, descriptor] : renewals) held->descriptor = std::move(descriptor);
}

}  // namespace quarn
