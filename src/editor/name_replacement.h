// What dropping the batch name replacer on an editor does.
#pragma once

#include "core/text/replacement_lines.h"
#include "editor/document.h"

namespace quarn {

// Applies the lines to every text among the table's settings and, if the user agrees, to its text fields. Tells how
// much was replaced.
void replace_names(Document& document, ReplacementLines& lines);

}  // namespace quarn
