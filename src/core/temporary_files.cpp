/*
 * Deletes leftover temporary files, passing over those that cannot be removed. The program folder
 * is cleared by mask alone, while in a user's folder each match must also pass is_temp_name.
 */
#include "core/temporary_files.h"

#include <algorithm>

#include "platform/files/walk.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

void try_remove(FileSystem& files, const Path& file) {
  try {
    files.remove(file);
  } catch (const Error&) {
    // Nothing depends on its being gone.
  }
}

bool is_temp_name(std::string_view name) {
  constexpr std::size_t kUniqueCharacters = 9;
  // Dropping three characters leaves the second "~", so "~_f~0000000A1.p" is tested as
  // "~0000000A1.p".
  if (name.starts_with("~_f~")) name.remove_prefix(3);
  // At least ten characters are needed for the substr calls below to stay in range.
  if (!name.starts_with('~') || name.size() <= kUniqueCharacters) return false;
  const auto is_unique_character = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); };
  const std::string_view ending = name.substr(1 + kUniqueCharacters);
  return std::ranges::all_of(name.substr(1, kUniqueCharacters), is_unique_character) &&
         (ending == ".p" || ending == ".fpt" || ending == ".p.quarnacc");
}

}  // namespace

void delete_temporary_files(Context& context) {
  // A name such as "~a.tmp" fits both masks; the second search runs after the first deletions.
  for (const std::string_view mask : {"~*.*", "*.tmp"}) {
    for (const FileInfo& file : find_files(context.files, context.folders.program / mask)) {
      try_remove(context.files, file.path);
    }
  }
}

void delete_temp_name_files(FileSystem& files, const Path& folder) {
  for (const FileInfo& file : find_files(files, folder / "~*.*")) {
    if (is_temp_name(file.path.name())) try_remove(files, file.path);
  }
}

}  // namespace quarn
