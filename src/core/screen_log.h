// The screen log, through which every feature reports, and the files that record it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "platform/value/date.h"

namespace quarn {

struct ScreenLog {
  // Receives every text while a script has a run-record file open.
  std::function<void(std::string_view)> run_record;
};

enum class RunRecord { Write, Skip };

// Shows text in the screen log and appends it to the month's run log. Callers end their own lines. A run log that
// cannot be written is passed over: it must never stop the work that it reports on.
void screendisp(Context& context, std::string_view text, RunRecord record = RunRecord::Write);

// Writes the line "时间:" + date and time + event + CR LF.
void log_event(Context& context, std::string_view event);

// The run log of the month that holds day.
Path run_log_file(const Path& folder, Date day);

}  // namespace quarn
