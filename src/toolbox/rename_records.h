// What the batch name replacer learns from a run log.
#pragma once

#include <string>

#include "core/context.h"

namespace quarn {

// A line {old path}=>{new path} for each file that the log says was renamed or moved. Empty when it cannot be read.
std::string replacements_in_run_log(Context& context, const Path& log);

}  // namespace quarn
