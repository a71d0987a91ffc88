// The one way to the disk, so that a test can fail or stop any single call.
//
// Every call takes paths as users write them: a relative path is taken by resolve_user_name (user_names.h), in the
// working folder or the data folder, and each component is looked up in its exact spelling first, then ignoring case.
// Failures are thrown as Error, with a text that names the file. Whole-file conveniences are in file_operations.h; a
// user's file is written with replace.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/files/kept_locks.h"
#include "platform/files/lock_table.h"
#include "platform/files/path.h"
#include "platform/files/stream.h"
#include "platform/value/date.h"

namespace quarn {

enum class FileKind { File, Folder, Other };  // Other: devices, pipes and sockets

// Describes what a symbolic link points to, not the link.
struct FileInfo {
  Path path;  // absolute, spelled as on the disk
  FileKind kind = FileKind::File;
  bool is_link = false;
  std::uint64_t size = 0;
  DateTime modified;
  std::int64_t modified_nanoseconds = 0;  // since 1970, for noticing that a file has changed
  std::int64_t accessed_nanoseconds = 0;
  std::int64_t created_nanoseconds = 0;  // the last write, on a volume that does not record it
  unsigned permissions = 0;
  bool write_denied = false;  // to this user

  bool is_file() const { return kind == FileKind::File; }
  bool is_folder() const { return kind == FileKind::Folder; }
  // A file without write permission bits is read-only for root too.
  bool read_only() const { return write_denied || (permissions & 0222) == 0; }
};

enum class WriteMode {
  CreateNew,  // fails when exactly this name exists
  Truncate,   // for the program's own scratch files only
  Append,     // creates a missing file
};

enum class Spelling {
  Lenient,  // a component that does not exist as it is spelled is sought ignoring case
  Exact,    // for restoring files whose names differ in case alone
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The absolute path without "." and "..", spelled as on the disk as far as it exists. Never fails.
  virtual Path locate(const Path& path) = 0;
  // As locate, with symbolic links followed too: equal for two paths that name one file.
  virtual Path real_path(const Path& path) = 0;
  // Nothing when there is no such file or folder.
  virtual std::optional<FileInfo> info(const Path& path) = 0;
  // The files and folders in a folder, sorted by name ignoring case. Devices, pipes and broken links are left out, and
  // go to left_out when it is given: a broken link as a link of kind Other.
  virtual std::vector<FileInfo> list(const Path& folder, std::vector<FileInfo>* left_out = nullptr) = 0;

  // Both refuse anything but a regular file; open_write also refuses a read-only one.
  virtual std::unique_ptr<Reader> open_read(const Path& path) = 0;
  virtual std::unique_ptr<Writer> open_write(const Path& path, WriteMode mode) = 0;

  // Atomic, within one volume; replaces a file at to. A lock on to passes to the new file.
  virtual void rename(const Path& from, const Path& to) = 0;
  // Removes a file, a link or an empty folder; false when there was none.
  virtual bool remove(const Path& path) = 0;
  // Creates the folder and its missing parents.
  virtual void create_folders(const Path& folder) = 0;
  virtual void set_permissions(const Path& path, unsigned permissions) = 0;
  virtual void set_modified(const Path& path, DateTime time) = 0;
  virtual void set_times(const Path& path, std::int64_t accessed_nanoseconds, std::int64_t modified_nanoseconds) = 0;
  // Returns when the renames and removals in a folder have reached the disk.
  virtual void sync_folder(const Path& folder) = 0;

  // How the calls that follow look paths up. Returns the previous rule.
  virtual Spelling set_spelling(Spelling spelling) = 0;
  // Where the calls that follow take relative names that are not the program's own: in *folder while it is not empty,
  // else in the working folder. Null for the working folder alone. The folder must outlive the setting. Returns the
  // previous one.
  virtual const Path* set_data_folder(const Path* folder) = 0;

  // The lock against other processes, for the lock table; null when one of them is in the way of that access.
  virtual std::unique_ptr<SystemLock> try_system_lock(const Path& path, Access access) = 0;
  LockTable& locks() { return locks_; }
  // The lock table, with the files that a long job keeps lent to its own steps: the way that this program's routines
  // take their locks.
  KeptLocks& kept_locks() { return kept_locks_; }

 private:
  LockTable locks_{*this};
  KeptLocks kept_locks_{*this};
};

// The real disk. The working folder is the program folder, where the program's own relative names are taken.
std::unique_ptr<FileSystem> make_disk_file_system(const Path& working_folder);

}  // namespace quarn
