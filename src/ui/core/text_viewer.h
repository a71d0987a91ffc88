// The read-only window for run logs, compiler error files and reports.
#pragma once

#include <vector>

#include "core/viewer_text.h"
#include "ui/core/shell.h"

namespace quarn {

// Opens a new modeless window on the files, joined. One that cannot be read is reported and passed over.
void fileshowtext(Shell& shell, const std::vector<Path>& files, ViewerMode mode = ViewerMode::AllLines);

// Lets the user pick run logs, and shows them.
void view_run_logs(Shell& shell, ViewerMode mode);

}  // namespace quarn
