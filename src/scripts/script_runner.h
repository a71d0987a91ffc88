// Running a process script: it is translated into the procedure language, compiled and run. Both modes rewrite the
// generated program and its error file, and delete the temporary tables that were named meanwhile.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quarn {

// How much of its script the text is, which only the closing report tells.
enum class RunExtent { ToCursor, ToEnd };

// Logs and reports the run under the script's name. True when it went to its end.
bool mpr_doprogram(Engine& engine, std::string_view script, std::string_view name, RunExtent extent);

// The detection mode: runs no statement, but gives the lines that begin with one of the prefixes, with definitions and
// computed parts filled in, once for each run of the loops around them. Nothing when the detection was aborted or did
// not take place, of which the user knows.
std::optional<std::vector<std::string>> mpr_doprogram(Engine& engine, std::string_view script,
                                                      std::span<const std::string> prefixes);

// Exists after a run only when the generated program had lines that did not compile.
Path compiler_error_file(const Context& context);

}  // namespace quarn
