// The dialog that picks, and deletes, table templates.
#pragma once

#include "ui/core/shell.h"

namespace quarn {

// The chosen template's position in jbxx_dbftpl, from 1; 0 for none. Deletions stay in either case.
std::size_t selecttpldbf(Shell& shell);

}  // namespace quarn
