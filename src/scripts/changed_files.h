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

// All that a run of the script reaches, found by one detection.
struct RunFiles {
  // As mpr_backupdbf lists them.
  std::vector<ChangedFile> changed;
  // The files that its file statements copy or move to, or delete or move away.
  std::vector<Path> written;
  // The existing tables that its statements read, and the files that its file statements copy; some may be changed too.
  std::vector<Path> read;
};

// Nothing when the detection was aborted or did not take place. Tables that the script reaches only through named
// definitions, or names only in computed parts of other lines, are not found.
std::optional<RunFiles> files_of_run(Engine& engine, std::string_view script);

// Packs those that exist into a safety archive (".hmxbkf" by default) and tells the user the outcome. True when the
// archive holds them all.
bool mpr_backupdbf(Engine& engine, std::string_view script, const Path& archive);

}  // namespace quarn
