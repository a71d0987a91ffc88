#include "platform/files/staged_file.h"

#include <fmt/format.h>

#include <cerrno>

#include "platform/files/file_error.h"

namespace quarn {
namespace {

// Leaves room, within the 255 bytes that a name may have, for the additions of hidden_sibling.
std::string shortened(const std::string& name) {
  constexpr std::size_t kLongestKeptName = 200;
  if (name.size() <= kLongestKeptName) return name;
  std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
  for (const unsigned char byte : name) hash = (hash ^ byte) * 0x100000001B3;
  return fmt::format("{:016x}", hash);
}

// The user knows the target, not the hidden file.
Error about_target(const Error& error, const Path& staged, const Path& target) {
  std::string text = error.text();
  const std::string staged_text = staged.text();
  if (const auto at = text.find(staged_text); at != text.npos) text.replace(at, staged_text.size(), target.text());
  return Error(error.code(), text);
}

}  // namespace

Path hidden_sibling(const Path& file, std::string_view role) {
  return file.parent().native_child(fmt::format(".~{}.{}", shortened(file.native_name()), role));
}

StagedFile::StagedFile(FileSystem& files, const Path& target, std::string_view role)
    : files_(files), target_(target), path_(hidden_sibling(target, role)) {
  const std::optional<FileInfo> old = files.info(target);
  if (old && old->is_folder()) throw system_file_error(ErrorCode::WriteFailed, target, EISDIR);
  if (old && !old->is_file()) throw file_error(ErrorCode::WriteFailed, target);
  if (old && old->read_only()) throw file_error(ErrorCode::ReadOnly, target);
  if (!files.locks().available(path_, Access::Exclusive)) throw file_error(ErrorCode::FileInUse, target);
  try {
    files.remove(path_);
    writer_ = files.open_write(path_, WriteMode::CreateNew);
    lock_ = files.locks().acquire(path_, Access::Exclusive);
    // Volumes without permissions refuse to set them, but there old and new never differ.
    const std::optional<FileInfo> fresh = files.info(path_);
    if (old && fresh && fresh->permissions != old->permissions) files.set_permissions(path_, old->permissions);
  } catch (const Error& error) {
    discard();
    throw about_target(error, path_, target);
  }
}

StagedFile::~StagedFile() {
  if (!kept_) discard();
}

void StagedFile::finish() {
  if (finished_) return;
  writer_->sync();
  writer_->close();
  lock_.release();
  finished_ = true;
}

void StagedFile::put_in_place() {
  files_.rename(path_, target_);
  keep();
}

void StagedFile::discard() noexcept {
  try {
    files_.remove(path_);
  } catch (...) {
    // The failure that led here is the one to report; a file left behind is hidden, and goes with the next save.
  }
}

}  // namespace quarn
