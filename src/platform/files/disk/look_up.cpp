/*
 * Turns an absolute path into the spelling found on the disk. look_up tidies the text and, unless
 * the whole path exists as spelled, walks from the root, handing each component to look_up_entry
 * with the folder found so far. That lists a folder only when the exact name is missing.
 * look_up_through_links starts from this result and follows links.
 */
#include "platform/files/disk/look_up.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace quarn {
namespace {

namespace fs = std::filesystem;

bool entry_exists(const Path& path) {
  // lstat does not follow links, so a broken link counts as an entry.
  struct stat status {};
  return ::lstat(path.native().c_str(), &status) == 0;
}

bool same_native_name(std::string_view a, std::string_view b) {
  // Only ASCII letters fold; other bytes have to match exactly.
  const auto fold = [](char byte) { return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte; };
  return std::ranges::equal(a, b, {}, fold, fold);
}

Path look_up_entry(const Path& folder, std::string_view name) {
  const Path exact = folder.native_child(name);
  // Staged files and lock files are named by programs, so searching a large folder for them would only cost time.
  if (name.starts_with(".~") || entry_exists(exact)) return exact;
  // A missing "notes.." is sought as "notes". A name of dots alone is excluded, as nothing would
  // be left of it.
  if (name.ends_with('.') && name.find_first_not_of('.') != name.npos) {
    return look_up_entry(folder, name.substr(0, name.find_last_not_of('.') + 1));
  }
  std::optional<std::string> best;
  for (std::string& candidate : read_folder_names(folder).value_or(std::vector<std::string>())) {
    // For "readme", "README" wins over "Readme", since 'E' sorts before 'e'.
    if (same_native_name(candidate, name) && (!best || candidate < *best)) best = std::move(candidate);
  }
  return best ? folder.native_child(*best) : exact;
}

}  // namespace

std::optional<std::vector<std::string>> read_folder_names(const Path& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(folder.native().c_str()), ::closedir);
  if (!stream) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(stream.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

Path look_up(const Path& absolute, Spelling spelling) {
  const fs::path normal = fs::path(absolute.native()).lexically_normal();
  // A trailing slash leaves no file name, so "/a/b/" is cut to "/a/b".
  if (spelling == Spelling::Exact) return Path::from_native(normal.has_filename() ? normal : normal.parent_path());
  if (normal.has_filename() && entry_exists(Path::from_native(normal))) return Path::from_native(normal);
  Path found = Path::from_native("/");
  for (const fs::path& component : normal.relative_path()) {
    if (!component.empty()) found = look_up_entry(found, component.native());
  }
  return found;
}

Path look_up_through_links(const Path& absolute, Spelling spelling) {
  constexpr int kLongestLinkChain = 40;
  fs::path path = look_up(absolute, spelling).native();
  std::error_code failure;
  // The count ends a circle of links.
  for (int links = 0; links < kLongestLinkChain && fs::is_symlink(path, failure); ++links) {
    // A relative target counts from the link's own folder; an absolute one replaces the whole
    // path.
    path = path.parent_path() / fs::read_symlink(path, failure);
  }
  const fs::path real = fs::weakly_canonical(path, failure);
  return Path::from_native(failure ? path : real);
}

}  // namespace quarn
