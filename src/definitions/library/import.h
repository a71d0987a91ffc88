// Merging definitions from a file into the library.
#pragma once

#include "definitions/library/working_copy.h"

namespace quarn {

// file is a definitions file, or a .dbf table of one kind of definitions. The user is asked, kind by kind, whether to
// import it, and whether definitions whose names exist are left out or come in under a numbered name.
void import_definitions(WorkingCopy& copy, const Path& file);

}  // namespace quarn
