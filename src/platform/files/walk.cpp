#include "platform/files/walk.h"

#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

std::vector<FileInfo> readable_entries(FileSystem& files, const Path& folder) {
  try {
    return files.list(folder);
  } catch (const Error&) {
    return {};
  }
}

bool is_own_folder(const FileInfo& entry) { return entry.is_folder() && !entry.is_link; }

}  // namespace

bool has_wildcards(std::string_view name) { return find_any(name, "*?") != kNotFound; }

bool matches_mask(std::string_view mask, std::string_view name) {
  if (matches_wildcards(mask, name, Case::Ignore)) return true;
  // A name without extension counts as ending in a dot, which is what "*.*" and "*." ask for.
  return !contains(name, ".") && matches_wildcards(mask, std::string(name) + ".", Case::Ignore);
}

std::vector<FileInfo> find_files(FileSystem& files, const Path& pattern) {
  const std::string mask = pattern.name();
  // The folder of a bare name is where the file system takes that name, which may be the data folder.
  std::vector<FileInfo> entries = readable_entries(files, files.locate(pattern).parent());
  std::erase_if(entries, [&](const auto& entry) { return !entry.is_file() || !matches_mask(mask, entry.path.name()); });
  return entries;
}

std::vector<FileInfo> subfolders(FileSystem& files, const Path& folder) {
  std::vector<FileInfo> entries = readable_entries(files, folder);
  std::erase_if(entries, std::not_fn(is_own_folder));
  return entries;
}

bool walk_folder(FileSystem& files, const Path& folder, const std::function<bool(const FileInfo&)>& visit) {
  const std::vector<FileInfo> entries = readable_entries(files, folder);
  for (const FileInfo& entry : entries) {
    if (entry.is_file() && !visit(entry)) return false;
  }
  for (const FileInfo& entry : entries) {
    if (is_own_folder(entry) && !(visit(entry) && walk_folder(files, entry.path, visit))) return false;
  }
  return true;
}

}  // namespace quarn
