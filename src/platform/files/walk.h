// Finding files by mask, in one folder or in a tree. Results are sorted by name; a missing folder has no files.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"

namespace quarn {

bool has_wildcards(std::string_view name);
// Ignores case. "*.*" matches every name, and a final "." means "no extension".
bool matches_mask(std::string_view mask, std::string_view name);

// The files, not the folders, that match the last component of pattern, as in "data/*.dbf". A relative pattern is
// sought where the file system takes a file of that name.
std::vector<FileInfo> find_files(FileSystem& files, const Path& pattern);
// Linked folders are left out.
std::vector<FileInfo> subfolders(FileSystem& files, const Path& folder);

// Visits a folder's files, then each of its subfolders followed by what is in it, until visit returns false. Linked
// folders are not visited, and a folder that cannot be read counts as empty. Returns false when it was stopped.
bool walk_folder(FileSystem& files, const Path& folder, const std::function<bool(const FileInfo&)>& visit);

}  // namespace quarn
