// Everyday operations on whole files. Failures are thrown as Error.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/file_system.h"

namespace quarn {

bool file_exists(FileSystem& files, const Path& path);
bool folder_exists(FileSystem& files, const Path& path);
// False for a missing file.
bool is_read_only(FileSystem& files, const Path& path);
// Whether two paths resolve to one file, which need not exist.
bool same_file(FileSystem& files, const Path& a, const Path& b);

std::string read_file(FileSystem& files, const Path& path);
// At most the first count bytes.
std::string read_file_start(FileSystem& files, const Path& path, std::size_t count);
// Through replace_file, so a failure leaves the file as it was.
void write_file(FileSystem& files, const Path& path, std::string_view bytes);
// Creates a missing file.
void append_to_file(FileSystem& files, const Path& path, std::string_view bytes);

// Through replace_file. The copy keeps the time of its source; copying a file onto itself does nothing.
void copy_file(FileSystem& files, const Path& from, const Path& to);
// Also between volumes. Replaces a file at to, unless that is read-only.
void move_file(FileSystem& files, const Path& from, const Path& to);
// False when there was no such file. Refuses a read-only one.
bool delete_file(FileSystem& files, const Path& path);
// Removes a folder with all that is in it; of a link, only the link.
void delete_folder_tree(FileSystem& files, const Path& folder);

}  // namespace quarn
