// A fresh folder for one test, removed with all that is in it afterwards.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"

namespace quarn {

// Names are GBK and relative to the folder. The helpers go straight to the disk, in exactly the spelling given.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();

  const Path& path() const { return path_; }
  Path operator/(std::string_view name) const { return path_ / name; }
  // The real disk, with this folder as its working folder.
  FileSystem& files() const { return *files_; }

  // Creates missing folders on the way.
  Path write(std::string_view name, std::string_view bytes) const;
  // Throws when there is no such file.
  std::string read(std::string_view name) const;
  bool exists(std::string_view name) const;
  // Every file below the folder, hidden ones included, sorted: "a.dbf", "sub/b.txt".
  std::vector<std::string> names() const;

 private:
  Path path_;
  std::unique_ptr<FileSystem> files_;
};

}  // namespace quarn
