// A file system that fails, or stops as if the power were cut, at a chosen call.
#pragma once

#include <functional>
#include <string>

#include "platform/files/file_system.h"

namespace quarn {

enum class Fault {
  Fail,  // that one call throws Error
  Stop,  // that call throws PowerCut, and no later one reaches the disk
};

// No Error, so that it passes every handler of those.
struct PowerCut {};

// Counts every call that can fail, also those on its readers and writers. It has its own lock table, so towards the
// file system that it wraps it is another process.
class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& real) : real_(real) {}

  // Arms the fault for the n-th call from now, counting from 1.
  void fault_at(int call, Fault fault);
  // Fails every call of the named method, such as "write" or "rename", on a path that contains path_part.
  void fail_always(std::string method, std::string path_part = {});
  void heal();
  // From now on, whatever is outside folder can be seen to exist, but neither read nor changed.
  void confine_to(const Path& folder) { confinement_ = real_.real_path(folder).native() + "/"; }
  bool fault_happened() const { return fault_happened_; }

  Path locate(const Path& path) override { return real_.locate(path); }
  Path real_path(const Path& path) override { return real_.real_path(path); }
  std::optional<FileInfo> info(const Path& path) override;
  std::vector<FileInfo> list(const Path& folder, std::vector<FileInfo>* left_out = nullptr) override;
  std::unique_ptr<Reader> open_read(const Path& path) override;
  std::unique_ptr<Writer> open_write(const Path& path, WriteMode mode) override;
  void rename(const Path& from, const Path& to) override;
  bool remove(const Path& path) override;
  void create_folders(const Path& folder) override;
  void set_permissions(const Path& path, unsigned permissions) override;
  void set_modified(const Path& path, DateTime time) override;
  void set_times(const Path& path, std::int64_t accessed_nanoseconds, std::int64_t modified_nanoseconds) override;
  Spelling set_spelling(Spelling spelling) override { return real_.set_spelling(spelling); }
  const Path* set_data_folder(const Path* folder) override { return real_.set_data_folder(folder); }
  void sync_folder(const Path& folder) override;
  std::unique_ptr<SystemLock> try_system_lock(const Path& path, Access access) override;

 private:
  class FaultyReader;
  class FaultyWriter;
  // Throws when this call is to fail.
  void count_call(std::string_view method, const Path& path);

  FileSystem& real_;
  int calls_until_fault_ = 0;
  Fault fault_ = Fault::Fail;
  bool fault_happened_ = false;
  std::string failing_method_;
  std::string failing_path_part_;
  std::string confinement_;
};

// Runs prepare, action and check once for each fault at each call that action makes, and once without a fault. check
// learns whether action returned, as opposed to throwing Error or PowerCut.
void for_each_fault(FileSystem& real, const std::function<void()>& prepare,
                    const std::function<void(FileSystem&)>& action, const std::function<void(bool returned)>& check);

// The same on one faulty file system throughout, so that what prepare opens through it is still open for action, as a
// window's document is when the user saves it. prepare runs healed; the fault is armed after it.
void for_each_fault(FaultyFileSystem& faulty, const std::function<void()>& prepare, const std::function<void()>& action,
                    const std::function<void(bool returned)>& check);

}  // namespace quarn
