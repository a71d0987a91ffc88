// Opening the windows of queries and comparisons.
#pragma once

#include "platform/files/path.h"

namespace quarn {

struct Shell;

void new_query(Shell& shell);
void new_comparison(Shell& shell);

// Opens a query file in the window for its kind, or brings up the one that shows it. Asks for a file when none is
// given.
void openinquire(Shell& shell, Path file);

}  // namespace quarn
