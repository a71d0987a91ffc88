// The new content of a file, written beside it under a hidden name. Features use replace.h, which builds on this.
#pragma once

#include <memory>
#include <string_view>

#include "platform/files/file_system.h"

namespace quarn {

// The hidden file that plays a role, such as "new", for a file. The name is always the same, so that what a crash left
// behind goes with the next save.
Path hidden_sibling(const Path& file, std::string_view role);

class StagedFile {
 public:
  // Throws Error when the target is read-only, is not a regular file, or is being staged by someone else.
  StagedFile(FileSystem& files, const Path& target, std::string_view role);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  // Removes the staged file, unless it is kept.
  ~StagedFile();

  const Path& path() const { return path_; }
  const Path& target() const { return target_; }
  Writer& writer() { return *writer_; }
  // Brings the content to the disk and closes it. Once is enough.
  void finish();
  // Renames the finished file over the target.
  void put_in_place();
  void keep() { kept_ = true; }

 private:
  void discard() noexcept;

  FileSystem& files_;
  Path target_;
  Path path_;
  std::unique_ptr<Writer> writer_;
  FileLock lock_;
  bool finished_ = false;
  bool kept_ = false;
};

}  // namespace quarn
