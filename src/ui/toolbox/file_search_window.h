// The file search: a list of recent or listed files that filters narrow step by step.
#pragma once

#include "ui/core/shell.h"

namespace quarn {

// Opens another one, on the recently opened files.
void lookupdbffile(Shell& shell);

}  // namespace quarn
