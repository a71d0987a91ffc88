// For targets whose reader takes a file: a scratch folder of the process on the real disk.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/file_operations.h"
#include "platform/files/file_system.h"

namespace quarn {

// One per process, for all inputs: making folders for each input would cost more than reading it.
class FuzzFolder {
 public:
  FuzzFolder() {
    const char* temporary = std::getenv("TMPDIR");
    std::string name = std::string(temporary ? temporary : "/tmp") + "/quarn-fuzz-XXXXXX";
    if (!::mkdtemp(name.data())) std::abort();
    root_ = Path::from_native(name);
    for (const char* folder : {"program", "desktop", "documents", "data"}) {
      make_disk_file_system(root_)->create_folders(root_ / folder);
    }
    // As in the program, relative names are taken in the program folder.
    files_ = make_disk_file_system(root_ / "program");
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;
  ~FuzzFolder() {
    std::error_code left_for_the_system;
    std::filesystem::remove_all(root_.native(), left_for_the_system);
  }

  const Path& root() const { return root_; }
  FileSystem& files() { return *files_; }
  Path data() const { return root_ / "data"; }

  // Replaces the file at name, relative to the root, with bytes.
  Path write(std::string_view name, std::string_view bytes) {
    const Path path = root_ / name;
    delete_file(*files_, path);
    write_file(*files_, path, bytes);
    return path;
  }

 private:
  Path root_;
  std::unique_ptr<FileSystem> files_;
};

}  // namespace quarn
