/*
 * Makes a uniquely named folder in TMPDIR, or in /tmp when that is unset or empty.
 */
#include "platform/spreadsheet/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {

ScratchFolder::ScratchFolder(std::string_view prefix) {
  const char* temporary = std::getenv("TMPDIR");
  name_ = std::string(temporary && *temporary ? temporary : "/tmp") + "/" + std::string(prefix) + "-XXXXXX";
  // mkdtemp overwrites the six X in name_ itself, which holds the real path from here on.
  if (!mkdtemp(name_.data())) throw Error(ErrorCode::WriteFailed, "无法建立临时目录:"_gbk + to_gbk(name_));
}

ScratchFolder::~ScratchFolder() {
  // Takes the failure that remove_all would otherwise throw out of the destructor.
  std::error_code left_for_the_system;
  std::filesystem::remove_all(name_, left_for_the_system);
}

}  // namespace quarn
