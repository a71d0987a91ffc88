/*
 * Makes a uniquely named folder in the system's temporary directory and reads, writes and lists
 * its files with the standard library, past the FileSystem that files() gives.
 */
#include "support/files/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quarn {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string name = fs::temp_directory_path() / "quarn-test-XXXXXX";
  // mkdtemp replaces the six X in the string itself, so name holds the real folder afterwards.
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
  // Resolves links, in case the temporary directory is reached through one.
  path_ = Path::from_native(fs::canonical(name));
  files_ = make_disk_file_system(path_);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_.native(), ignored);
}

Path TempFolder::write(std::string_view name, std::string_view bytes) const {
  const Path file = path_ / name;
  fs::create_directories(file.parent().native());
  std::ofstream stream(file.native(), std::ios::binary);
  // Without the flush, a late write error would be lost when the stream closes.
  if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.native());
  return file;
}

std::string TempFolder::read(std::string_view name) const {
  const Path file = path_ / name;
  const std::ifstream stream(file.native(), std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.native());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

bool TempFolder::exists(std::string_view name) const { return fs::exists((path_ / name).native()); }

std::vector<std::string> TempFolder::names() const {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_.native())) {
    if (!entry.is_directory())
      found.push_back(Path::from_native(entry.path().lexically_relative(path_.native())).text());
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(found);
  return found;
}

}  // namespace quarn
