// The file system over the operating system's calls.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/files/disk/descriptor.h"
#include "platform/files/disk/disk_streams.h"
#include "platform/files/disk/look_up.h"
#include "platform/files/disk/system_locks.h"
#include "platform/files/file_error.h"
#include "platform/files/file_system.h"
#include "platform/files/user_names.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// The system would read a name with a zero byte as the shorter name before it.
bool can_name_file(const Path& path) { return !path.has_drive_letter() && path.native().find('\0') == kNotFound; }

// errno is read here, so no other call may come between the system call and this check.
void check_write(int result, const Path& path) {
  if (result != 0) throw system_file_error(ErrorCode::WriteFailed, path, errno);
}

FileKind kind_of(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::File;
  return S_ISDIR(mode) ? FileKind::Folder : FileKind::Other;
}

std::int64_t nanoseconds_of(const statx_timestamp& time) {
  // Times before 1970 have negative seconds: -1 s and 500,000,000 ns give -500,000,000. The
  // unsigned product wraps for times out of range, where a signed one would be undefined.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec);
}

timespec timespec_of(std::int64_t nanoseconds) {
  const std::chrono::nanoseconds time(nanoseconds);
  // Rounding down keeps tv_nsec from 0 to 999,999,999, as the system demands: -500,000,000 becomes
  // -1 s and 500,000,000 ns, while cutting towards zero would leave negative nanoseconds.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
  return {.tv_sec = seconds.count(), .tv_nsec = (time - seconds).count()};
}

std::optional<FileInfo> describe(const Path& path) {
  const char* name = path.native().c_str();
  struct statx status {};
  const auto examine = [&](int flags) {
    return ::statx(AT_FDCWD, name, flags, STATX_BASIC_STATS | STATX_BTIME, &status) == 0;
  };
  // The first look does not follow a link and so shows whether the name is one. The second
  // overwrites status with the link's target, and a link whose target cannot be reached gives
  // nothing.
  if (!examine(AT_SYMLINK_NOFOLLOW)) return std::nullopt;
  const bool is_link = S_ISLNK(status.stx_mode);
  if (is_link && !examine(0)) return std::nullopt;
  // A file system may keep no creation time; stx_mask tells, and the modification time then takes
  // its place. access is asked as well because the permission bits do not tell all, such as a
  // volume mounted read-only.
  return FileInfo{
      .path = path,
      .kind = kind_of(status.stx_mode),
      .is_link = is_link,
      .size = status.stx_size,
      .modified = DateTime::from_unix_time(status.stx_mtime.tv_sec),
      .modified_nanoseconds = nanoseconds_of(status.stx_mtime),
      .accessed_nanoseconds = nanoseconds_of(status.stx_atime),
      .created_nanoseconds = nanoseconds_of(status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime),
      .permissions = status.stx_mode & 07777U,
      .write_denied = ::access(name, W_OK) != 0};
}

void sort_by_name(std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> keyed;
  // std::move is a mere cast here: name is emptied when the pair is built, after its key has been
  // made. Names that differ only in case have equal keys and are ordered by the native name.
  for (std::string& name : names) keyed.emplace_back(lower(Path::from_native(name).text()), std::move(name));
  std::ranges::sort(keyed);
  std::ranges::transform(keyed, names.begin(), [](auto& entry) { return std::move(entry.second); });
}

// Paths are made absolute and looked up under the current spelling before the system sees them.
// For a name that cannot belong to a file, info gives nothing, remove gives false and open_read
// reports a missing file, while the methods that go through locate_valid throw BadPath.
class DiskFileSystem final : public FileSystem {
 public:
  // The folder is made absolute once, so a later change of the process's working directory does
  // not move relative paths.
  explicit DiskFileSystem(const Path& working_folder)
      : working_folder_(Path::from_native(std::filesystem::absolute(working_folder.native()))) {}

  Path locate(const Path& path) override { return can_name_file(path) ? look_up(absolute(path), spelling_) : path; }

  Path real_path(const Path& path) override {
    return can_name_file(path) ? look_up_through_links(absolute(path), spelling_) : path;
  }

  std::optional<FileInfo> info(const Path& path) override {
    if (path.empty() || !can_name_file(path)) return std::nullopt;
    return describe(locate(path));
  }

  std::vector<FileInfo> list(const Path& path, std::vector<FileInfo>* left_out = nullptr) override {
    const Path folder = locate_valid(path);
    auto names = read_folder_names(folder);
    if (!names) throw system_file_error(ErrorCode::ReadFailed, folder, errno);
    sort_by_name(*names);
    std::vector<FileInfo> entries;
    for (const std::string& name : *names) {
      const Path child = folder.native_child(name);
      auto entry = describe(child);
      if (entry && entry->kind != FileKind::Other) {
        entries.push_back(std::move(*entry));
      } else if (left_out && entry) {
        // Devices, pipes and sockets come here, as do links to them.
        left_out->push_back(std::move(*entry));
      } else if (struct stat status{}; left_out && ::lstat(child.native().c_str(), &status) == 0) {
        // describe gives nothing for a link with an unreachable target, but lstat still finds the
        // link itself.
        left_out->push_back({.path = child, .kind = FileKind::Other, .is_link = true});  // else it has just gone
      }
    }
    return entries;
  }

  std::unique_ptr<Reader> open_read(const Path& path) override {
    if (!can_name_file(path)) throw file_error(ErrorCode::FileMissing, path);
    return open_disk_reader(locate(path));
  }

  std::unique_ptr<Writer> open_write(const Path& path, WriteMode mode) override {
    // A new file keeps the name as it is spelled, since only its folder is looked up. The other
    // modes look up the whole path, so that they reach a file that is already there.
    const Path file = mode == WriteMode::CreateNew ? locate_folder_only(path) : locate_valid(path);
    if (const auto old = describe(file); old && old->read_only()) throw file_error(ErrorCode::ReadOnly, file);
    return open_disk_writer(file, mode);
  }

  void rename(const Path& from, const Path& to) override {
    const Path source = locate_valid(from);
    Path target = locate_valid(to);
    // Renaming a.txt to A.TXT can look up the target as a.txt itself, and renaming a file to its
    // own name does nothing. Taking the last component as given brings in the new spelling.
    if (target == source) target = locate_folder_only(to);  // only the case of the name changes
    // try_system_lock works on real paths, so the target's folder is resolved through links. The
    // last name is not, because rename replaces a link there and does not follow it.
    system_locks_.carry_over(source, real_path(target.parent()).native_child(target.native_name()), [&] {
      check_write(std::rename(source.native().c_str(), target.native().c_str()), target);
    });
  }

  bool remove(const Path& path) override {
    if (path.empty() || !can_name_file(path)) return false;
    const Path entry = locate(path);
    if (std::remove(entry.native().c_str()) == 0) return true;
    // Nothing was there to remove, which is no failure. Other errors throw, such as that for a
    // folder that still has entries.
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw system_file_error(ErrorCode::WriteFailed, entry, errno);
  }

  void create_folders(const Path& path) override {
    const Path folder = locate_valid(path);
    std::error_code failure;
    // A folder that already exists is no failure. The error code keeps the library from throwing
    // an exception of its own.
    std::filesystem::create_directories(folder.native(), failure);
    if (failure) throw system_file_error(ErrorCode::WriteFailed, folder, failure.value());
  }

  void set_permissions(const Path& path, unsigned permissions) override {
    const Path file = locate_valid(path);
    check_write(::chmod(file.native().c_str(), permissions), file);
  }

  void set_modified(const Path& path, DateTime time) override {
    const Path file = locate_valid(path);
    // UTIME_OMIT leaves the access time as it is. The modification time is set in whole seconds,
    // with its nanoseconds at 0.
    const timespec accessed_and_modified[] = {{.tv_nsec = UTIME_OMIT}, {.tv_sec = time.unix_time()}};
    check_write(::utimensat(AT_FDCWD, file.native().c_str(), accessed_and_modified, 0), file);
  }

  void set_times(const Path& path, std::int64_t accessed_nanoseconds, std::int64_t modified_nanoseconds) override {
    const Path file = locate_valid(path);
    // The system expects the access time first and the modification time second.
    const timespec times[] = {timespec_of(accessed_nanoseconds), timespec_of(modified_nanoseconds)};
    check_write(::utimensat(AT_FDCWD, file.native().c_str(), times, 0), file);
  }

  // The old spelling is returned, so that a caller can put it back afterwards.
  Spelling set_spelling(Spelling spelling) override { return std::exchange(spelling_, spelling); }

  void sync_folder(const Path& path) override {
    const Path folder = locate_valid(path);
    const Descriptor descriptor(::open(folder.native().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // descriptor stays open until the function ends, so closing it cannot change errno before it
    // is read below.
    const bool synced = descriptor && ::fsync(descriptor.number()) == 0;
    // Some network volumes cannot sync a folder, and say so with EINVAL.
    if (!synced && errno != EINVAL) throw system_file_error(ErrorCode::WriteFailed, folder, errno);
  }

  std::unique_ptr<SystemLock> try_system_lock(const Path& path, Access access) override {
    // Paths that reach one file through different links lead to the same real path, and so to the
    // same lock.
    return system_locks_.try_lock(real_path(path), access);
  }

 private:
  Path locate_valid(const Path& path) {
    if (!can_name_file(path)) throw file_error(ErrorCode::BadPath, path);
    return locate(path);
  }

  // The folder is not copied or owned: it must live until another pointer, or null, is set. The
  // old pointer is returned for putting back.
  const Path* set_data_folder(const Path* folder) override { return std::exchange(data_folder_, folder); }

  Path absolute(const Path& path) const {
    // Without a data folder, an empty path is passed in its place.
    return resolve_user_name(path, working_folder_, data_folder_ ? *data_folder_ : Path());
  }

  // Keeps the spelling of the last component.
  Path locate_folder_only(const Path& path) { return locate_valid(path).parent().native_child(path.native_name()); }

  Path working_folder_;
  const Path* data_folder_ = nullptr;
  Spelling spelling_ = Spelling::Lenient;
  SystemLocks system_locks_;
};

}  // namespace

std::unique_ptr<FileSystem> make_disk_file_system(const Path& working_folder) {
  return std::make_unique<DiskFileSystem>(working_folder);
}

}  // namespace quarn
