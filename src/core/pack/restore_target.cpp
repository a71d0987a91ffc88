#include "core/pack/restore_target.h"

#include <algorithm>
#include <charconv>

#include "platform/files/file_system.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Turns whatever could lead out of a folder into an ordinary name.
std::string harmless_folders(std::string folders) {
  const std::pair<std::string_view, std::string_view> replacements[] = {
      {"../", "父/"_gbk}, {"./", "当前/"_gbk}, {":", "盘"_gbk}, {"//", "局域网/"_gbk}};
  for (const auto& [from, to] : replacements) folders = replace_all(folders, from, to);
  return folders.starts_with('/') ? folders.substr(1) : folders;
}

// Takes "_N" off the end of stem, if N is a plainly written number, and returns N; else 0.
std::uint64_t take_count(std::string& stem) {
  const std::size_t mark = stem.rfind('_');
  if (mark == kNotFound) return 0;
  const std::string digits = stem.substr(mark + 1);
  std::uint64_t count = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (std::to_string(count) != digits) return 0;
  stem.resize(mark);
  return count;
}

char folded_ascii(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

}  // namespace

Path RestoreTarget::path_for(std::string_view stored_name) const {
  if (!file.empty()) return file;
  if (folder.empty()) return Path::from_text(stored_name);
  const std::string rest = replace_all(stored_name.substr(std::min(dropped, stored_name.size())), "\\", "/");
  const std::size_t name_start = rest.rfind('/') + 1;
  return folder.native_child(
      Path::from_text(harmless_folders(rest.substr(0, name_start)) + rest.substr(name_start)).native());
}

bool RestoreTarget::admits(FileSystem& files, const Path& path) const {
  if (folder.empty()) return true;
  const auto with_separator = [&](const Path& place) { return files.real_path(place).native_child("").native(); };
  return with_separator(path).starts_with(with_separator(folder));
}

std::vector<Path> next_free_names(FileSystem& files, const std::vector<Path>& paths) {
  std::vector<std::string> names;
  for (const Path& path : paths) names.push_back(path.native_name());
  // What they share ignoring case, without the last extension in it.
  const auto same = [](char a, char b) { return folded_ascii(a) == folded_ascii(b); };
  std::size_t shared = names.front().size();
  for (const std::string& name : names) {
    shared = std::min<std::size_t>(shared, std::ranges::mismatch(name, names.front(), same).in1 - name.begin());
  }
  std::string stem = names.front().substr(0, shared);
  if (stem.rfind('.') != kNotFound) stem.resize(stem.rfind('.'));

  const std::size_t replaced = stem.size();
  const Path folder = paths.front().parent();
  for (std::uint64_t count = take_count(stem) + 1;; ++count) {
    std::vector<Path> candidates;
    for (const std::string& name : names) {
      candidates.push_back(folder.native_child(stem + "_" + std::to_string(count) + name.substr(replaced)));
    }
    if (std::ranges::none_of(candidates, [&](const Path& candidate) { return files.info(candidate).has_value(); })) {
      return candidates;
    }
  }
}

Path nextfilename(FileSystem& files, const Path& path) {
  std::string stem = path.with_extension("").native();
  const std::string extension = path.native().substr(stem.size());
  for (std::uint64_t count = take_count(stem) + 1;; ++count) {
    const Path candidate = Path::from_native(stem + "_" + std::to_string(count) + extension);
    if (!files.info(candidate)) return candidate;
  }
}

}  // namespace quarn
