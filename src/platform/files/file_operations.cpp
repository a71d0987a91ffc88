/*
 * Builds whole-file operations from single FileSystem calls, so the longer ones can stop between
 * steps. New content goes in through replace_file, except when appending, and a move tries a
 * rename before it falls back on copy_file and a removal. The order of checks and steps decides
 * what is left after a failure.
 */
#include "platform/files/file_operations.h"

#include "platform/files/file_error.h"
#include "platform/files/replace.h"

namespace quarn {
namespace {

void refuse_read_only(FileSystem& files, const Path& path) {
  if (is_read_only(files, path)) throw file_error(ErrorCode::ReadOnly, files.locate(path));
}

bool try_rename(FileSystem& files, const Path& from, const Path& to) {
  try {
    files.rename(from, to);
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace

bool file_exists(FileSystem& files, const Path& path) {
  const auto info = files.info(path);
  return info && info->is_file();
}

bool folder_exists(FileSystem& files, const Path& path) {
  const auto info = files.info(path);
  return info && info->is_folder();
}

bool is_read_only(FileSystem& files, const Path& path) {
  const auto info = files.info(path);
  return info && info->read_only();
}

bool same_file(FileSystem& files, const Path& a, const Path& b) { return files.real_path(a) == files.real_path(b); }

std::string read_file(FileSystem& files, const Path& path) { return read_file_start(files, path, std::string::npos); }

std::string read_file_start(FileSystem& files, const Path& path, std::size_t count) {
  return files.open_read(path)->read(count);
}

void write_file(FileSystem& files, const Path& path, std::string_view bytes) {
  replace_file(files, path, [&](Writer& writer) { writer.write(bytes); });
}

void append_to_file(FileSystem& files, const Path& path, std::string_view bytes) {
  const auto writer = files.open_write(path, WriteMode::Append);
  writer->write(bytes);
  // Closing here lets a failure to write out held-back bytes reach the caller.
  writer->close();
}

void copy_file(FileSystem& files, const Path& from, const Path& to) {
  // Opened before the comparison, so a missing source is an error even when both paths are the
  // same.
  const auto reader = files.open_read(from);
  if (same_file(files, from, to)) return;
  const auto source = files.info(from);
  replace_file(files, to, [&](Writer& writer) { copy_stream(*reader, writer); });
  if (source) files.set_modified(to, source->modified);
}

void move_file(FileSystem& files, const Path& from, const Path& to) {
  const auto source = files.info(from);
  if (!source || !source->is_file()) throw file_error(ErrorCode::FileMissing, files.locate(from));
  if (files.locate(from) == files.locate(to)) return files.rename(from, to);
  // These are two names of one file, say through a link. copy_file would do nothing, and the
  // removal at the end could then delete the only content.
  if (same_file(files, from, to)) return;
  // This one check covers both the rename and the copy below.
  refuse_read_only(files, to);
  // Renaming fails between volumes. When it fails for another reason, copying reports that.
  if (try_rename(files, from, files.real_path(to))) return;
  copy_file(files, from, to);
  if (const auto copy = files.info(to); copy && copy->permissions != source->permissions) {
    try {
      files.set_permissions(to, source->permissions);
    } catch (const Error&) {
      // Volumes such as memory sticks keep no permissions.
    }
  }
  // Comes last, so a failed copy leaves the source in place.
  files.remove(from);
}

bool delete_file(FileSystem& files, const Path& path) {
  // A folder also counts as no such file.
  if (!file_exists(files, path)) return false;
  refuse_read_only(files, path);
  return files.remove(path);
}

void delete_folder_tree(FileSystem& files, const Path& folder) {
  // FileInfo describes a link's target, so without the is_link test a link to a folder would have
  // the target's contents deleted.
  if (const auto info = files.info(folder); info && info->is_folder() && !info->is_link) {
    for (const FileInfo& entry : files.list(folder)) delete_folder_tree(files, entry.path);
  }
  // The contents go first, because remove takes only an empty folder.
  files.remove(folder);
}

}  // namespace quarn
