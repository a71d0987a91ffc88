// Readers and writers of files on the disk, for the disk file system. Paths are absolute and exactly spelled.
#pragma once

#include <memory>

#include "platform/files/file_system.h"

namespace quarn {

std::unique_ptr<Reader> open_disk_reader(const Path& path);
std::unique_ptr<Writer> open_disk_writer(const Path& path, WriteMode mode);

}  // namespace quarn
