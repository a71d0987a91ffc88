// Deleting the marked rows.
#pragma once

#include "editor/document.h"

namespace quarn {

// Deletes the marked rows that are shown, after a question. Those of an element table move to its partner table when it
// is saved.
void deleterecord(Document& document);

}  // namespace quarn
