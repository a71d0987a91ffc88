// A private folder under the system's temporary folder, removed with all it holds when the object goes.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

class ScratchFolder {
 public:
  // Throws the write-failed Error when the folder cannot be made.
  explicit ScratchFolder(std::string_view prefix);
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  // A native path, without a final "/".
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace quarn
