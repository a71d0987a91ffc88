// The run-record file, which receives all that a script writes to the screen log.
#pragma once

#include <string_view>

#include "core/context.h"

namespace quarn {

// The variable in which a script finds 1 while its run is recorded, and else -1.
inline constexpr std::string_view kRunRecordHandle = "__frrhandle_20110407";

// Makes the file empty and records the rest of the run there, in place of any earlier file. Logs the outcome.
void 设定运行记录文件(Context& context, std::string_view name);
void 终止运行记录(Context& context);

}  // namespace quarn
