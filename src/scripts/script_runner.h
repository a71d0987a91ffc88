// Running a process script: it is translated into the procedure language, compiled and run. Both modes rewrite the
// generated program and its error file, and delete the temporary tables that were named meanwhile.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace quarn {

// How much of its script the text is, which only the closing report tells.
enum class RunExtent { ToCursor, ToEnd };

// Logs and reports the run under the script's name. True when it went to its end and no statement failed on the way,
// by an error or by a failure that its command told.
bool mpr_doprogram(Engine& engine, std::string_view script, std::string_view name, RunExtent extent);

// The detection mode: runs no statement, but hands take the lines that begin with one of the prefixes, with definitions
// and computed parts filled in, once for each run of the loops around them, as the detection finds them. Its wait
// message is up and Escape can stop it from its first step to its last, take included. False when it was stopped, of
// which a message tells, or did not take place, of which the user knows.
bool mpr_doprogram(Engine& engine, std::string_view script, std::span<const std::string> prefixes,
                   const std::function<void(std::string_view line)>& take);

// Exists after a run only when the generated program had lines that did not compile.
Path compiler_error_file(const Context& context);

}  // namespace quarn
