// The batch name replacer: replacement lines that are applied to whichever window its label is dragged onto.
#pragma once

#include "ui/core/shell.h"

namespace quarn {

// Opens another one, with the renamings of this month's run log.
void changefilenameinforms(Shell& shell);

}  // namespace quarn
