/*
 * Wraps a real file system so that a chosen call throws, and drives an action through such
 * failures one after another. A counted call passes count_call first, which decides from the
 * counter, the method name and the path whether to throw; only then does the call reach the real
 * file system. Readers and writers opened here refer back to their owner, so their calls advance
 * the same counter and they must not outlive it. The for_each_fault functions repeat prepare,
 * action and check with the fault one call later each round, until a round no longer reaches it.
 */
#include "support/files/faulty_file_system.h"

#include <gtest/gtest.h>

#include "platform/files/file_error.h"
#include "platform/text/chars.h"

namespace quarn {

class FaultyFileSystem::FaultyReader final : public Reader {
 public:
  FaultyReader(FaultyFileSystem& owner, const Path& path)
      : owner_(owner), path_(path), real_(owner.real_.open_read(path)) {}

  // Not counted, so asking for the size neither fails nor shifts the numbers of later calls.
  std::uint64_t size() const override { return real_->size(); }
  std::size_t read_at(std::uint64_t offset, char* out, std::size_t count) override {
    owner_.count_call("read", path_);
    return real_->read_at(offset, out, count);
  }

 private:
  FaultyFileSystem& owner_;
  Path path_;
  std::unique_ptr<Reader> real_;
};

class FaultyFileSystem::FaultyWriter final : public Writer {
 public:
  FaultyWriter(FaultyFileSystem& owner, const Path& path, WriteMode mode)
      : owner_(owner), path_(path), real_(owner.real_.open_write(path, mode)) {}

  void write(std::string_view bytes) override { counted("write").write(bytes); }
  void write_at(std::uint64_t offset, std::string_view bytes) override { counted("write").write_at(offset, bytes); }
  std::uint64_t size() const override { return real_->size(); }
  void sync() override { counted("sync").sync(); }
  void close() override { counted("close").close(); }

 private:
  // Counting comes before the real writer is handed out, so a failing write puts no byte into the
  // file. write and write_at share one name, and a rule for "write" fails both.
  Writer& counted(std::string_view method) {
    owner_.count_call(method, path_);
    return *real_;
  }

  FaultyFileSystem& owner_;
  Path path_;
  std::unique_ptr<Writer> real_;
};

void FaultyFileSystem::fault_at(int call, Fault fault) {
  // Healing must come first, as it would disarm the new fault. It also drops a fail_always rule,
  // so the two kinds of failure do not mix.
  heal();
  calls_until_fault_ = call;
  fault_ = fault;
}

void FaultyFileSystem::fail_always(std::string method, std::string path_part) {
  heal();
  failing_method_ = std::move(method);
  failing_path_part_ = std::move(path_part);
}

// The confinement stays in force. failing_path_part_ may keep its old text, because an empty
// failing_method_ matches no call.
void FaultyFileSystem::heal() {
  calls_until_fault_ = 0;
  fault_ = Fault::Fail;
  fault_happened_ = false;
  failing_method_.clear();
}

void FaultyFileSystem::count_call(std::string_view method, const Path& path) {
  // The slash at both ends keeps a sibling out: confined to /a/b, the path /a/bc becomes "/a/bc/"
  // and is refused, while /a/b itself passes. A refusal here neither advances the counter nor sets
  // fault_happened_.
  if (!confinement_.empty() && method != "info" && !(real_.real_path(path).native() + "/").starts_with(confinement_)) {
    throw file_error(ErrorCode::ReadFailed, path);
  }
  // Armed with 3, the counter goes 2, 1, 0 and the third call is due. It then rests at 0, so
  // Fault::Fail strikes once.
  const bool due = calls_until_fault_ > 0 && --calls_until_fault_ == 0;
  const bool chosen =
      method == failing_method_ && (failing_path_part_.empty() || contains(path.text(), failing_path_part_));
  fault_happened_ |= due || chosen;
  // fault_happened_ stays set, so after a stop the later calls throw too, including those of
  // cleanup code.
  if (fault_happened_ && fault_ == Fault::Stop) throw PowerCut();
  if (!due && !chosen) return;
  const bool reads = method == "info" || method == "list" || method.ends_with("read");
  throw file_error(reads ? ErrorCode::ReadFailed : ErrorCode::WriteFailed, path);
}

std::optional<FileInfo> FaultyFileSystem::info(const Path& path) {
  count_call("info", path);
  return real_.info(path);
}

std::vector<FileInfo> FaultyFileSystem::list(const Path& folder, std::vector<FileInfo>* left_out) {
  count_call("list", folder);
  return real_.list(folder, left_out);
}

std::unique_ptr<Reader> FaultyFileSystem::open_read(const Path& path) {
  count_call("open_read", path);
  return std::make_unique<FaultyReader>(*this, path);
}

std::unique_ptr<Writer> FaultyFileSystem::open_write(const Path& path, WriteMode mode) {
  count_call("open_write", path);
  return std::make_unique<FaultyWriter>(*this, path, mode);
}

void FaultyFileSystem::rename(const Path& from, const Path& to) {
  // Under confinement the source must lie inside as well, and a rename then takes two counts.
  // Otherwise it takes one, and path_part is compared with the target only.
  if (!confinement_.empty()) count_call("rename", from);
  count_call("rename", to);
  real_.rename(from, to);
}

bool FaultyFileSystem::remove(const Path& path) {
  count_call("remove", path);
  return real_.remove(path);
}

void FaultyFileSystem::create_folders(const Path& folder) {
  count_call("create_folders", folder);
  real_.create_folders(folder);
}

void FaultyFileSystem::set_permissions(const Path& path, unsigned permissions) {
  count_call("set_permissions", path);
  real_.set_permissions(path, permissions);
}

void FaultyFileSystem::set_modified(const Path& path, DateTime time) {
  count_call("set_modified", path);
  real_.set_modified(path, time);
}

void FaultyFileSystem::set_times(const Path& path, std::int64_t accessed_nanoseconds,
                                 std::int64_t modified_nanoseconds) {
  count_call("set_times", path);
  real_.set_times(path, accessed_nanoseconds, modified_nanoseconds);
}

void FaultyFileSystem::sync_folder(const Path& folder) {
  count_call("sync_folder", folder);
  real_.sync_folder(folder);
}

std::unique_ptr<SystemLock> FaultyFileSystem::try_system_lock(const Path& path, Access access) {
  count_call("try_system_lock", path);
  return real_.try_system_lock(path, access);
}

namespace {

// Exceptions of other types pass through and are not taken for the effect of a fault.
bool returns(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const Error&) {
    return false;
  } catch (const PowerCut&) {
    return false;
  }
}

}  // namespace

void for_each_fault(FileSystem& real, const std::function<void()>& prepare,
                    const std::function<void(FileSystem&)>& action, const std::function<void(bool returned)>& check) {
  for (const Fault fault : {Fault::Fail, Fault::Stop}) {
    // An action with three counted calls takes four rounds for each kind of fault: rounds 1 to 3
    // hit a call, and round 4 ends the loop because its fault is never reached.
    for (int call = 1;; ++call) {
      SCOPED_TRACE((fault == Fault::Fail ? "failing call " : "stopping at call ") + std::to_string(call));
      prepare();
      FaultyFileSystem faulty(real);
      faulty.fault_at(call, fault);
      const bool returned = returns([&] { action(faulty); });
      check(returned);
      if (faulty.fault_happened()) continue;
      EXPECT_TRUE(returned) << "the action fails without any fault";
      break;
    }
  }
}

void for_each_fault(FaultyFileSystem& faulty, const std::function<void()>& prepare, const std::function<void()>& action,
                    const std::function<void(bool returned)>& check) {
  for (const Fault fault : {Fault::Fail, Fault::Stop}) {
    for (int call = 1;; ++call) {
      SCOPED_TRACE((fault == Fault::Fail ? "failing call " : "stopping at call ") + std::to_string(call));
      faulty.heal();
      prepare();
      faulty.fault_at(call, fault);
      const bool returned = returns(action);
      // Must be read before heal(), which clears it. check then runs healed and can use the same
      // file system without a fault of its own.
      const bool happened = faulty.fault_happened();
      faulty.heal();
      check(returned);
      if (happened) continue;
      EXPECT_TRUE(returned) << "the action fails without any fault";
      break;
    }
  }
}

}  // namespace quarn
