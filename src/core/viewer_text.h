// What the text viewer shows of some files.
#pragma once

#include <string>
#include <vector>

#include "core/context.h"

namespace quarn {

// A record is a line that begins with a date and time.
enum class ViewerMode { AllLines, Records, RecordsByLabel };

// The lines that are not blank, each ended by CR LF. Logs each file; one that cannot be read is reported and skipped.
std::string viewer_text(Context& context, const std::vector<Path>& files, ViewerMode mode);

}  // namespace quarn
