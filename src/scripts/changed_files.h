// The files that a script will change, found without running it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quarn {

struct ChangedFile {
  enum class State {
    Exists,
    New,
    NotFound,  // a table that a deduction needs
  };

  Path path;
  State state = State::Exists;

  // As lists show it: the path, behind "新增文件:" or "未找到文件:" when there is no such file.
  std::string caption() const;
};

// Each once, in the script's order, a table followed by its companions. Nothing when the detection was aborted or did
// not take place.
std::optional<std::vector<ChangedFile>> mpr_backupdbf(Engine& engine, std::string_view script);

// Packs those that exist into a safety archive (".hmxbkf" by default) and tells the user the outcome. True when the
// archive holds them all.
bool mpr_backupdbf(Engine& engine, std::string_view script, const Path& archive);

}  // namespace quarn
