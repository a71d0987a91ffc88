// Opening script editors.
#pragma once

#include "ui/core/shell.h"

namespace quarn {

void open_new_script(Shell& shell);

// Asks for a file when none is given, and brings up the editor that already shows it, if there is one.
void openprogram(Shell& shell, const Path& file, MissingFile missing);

}  // namespace quarn
