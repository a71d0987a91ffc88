// Replacing files so that neither a failure nor a crash leaves a mixture of old and new.
//
// A replaced file keeps its permissions, a symbolic link is followed, and a read-only file is refused. No lock is
// taken: that is the caller's business.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/files/file_system.h"

namespace quarn {

// Stages write()'s output beside path and renames it into place. Throws Error, or whatever write throws, leaving path
// as it was.
void replace_file(FileSystem& files, const Path& path, const std::function<void(Writer&)>& write);

// Replaces files that belong together, such as a table and its memo file, all or none. Whoever opens such a set calls
// recover_file_set first. Destroying the object before commit() discards what was staged.
class FileSetReplacement {
 public:
  // The set is known by its main file.
  FileSetReplacement(FileSystem& files, const Path& main_file);
  ~FileSetReplacement();

  // Makes the set known by another main file too, such as that of a second table that must change with the first, so
  // that recover_file_set on either settles the whole set. Settles that file's own interrupted replacement first.
  void also_known_by(const Path& main_file);

  // The writer of a member's new content, valid until commit(), which closes it. Several may be written in turns.
  Writer& stage(const Path& member);
  // Closes the writer of a member that is complete, so that a set staged over a long time holds few files open.
  void finish(const Path& member);
  // The member, if it exists, goes when the set is committed.
  void remove(const Path& member);
  // Throws Error unless all the new files are in place. Even then, recover_file_set finds all old or all new.
  void commit();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Settles a replacement of this set that was interrupted. One look at the disk when there was none.
void recover_file_set(FileSystem& files, const Path& main_file);

}  // namespace quarn
