// Deleting the marked rows.
#pragma once

#include <string>

#include "editor/document.h"

namespace quarn {

// The caption of the bar that calls deleterecord: whether the current row, an element with a key, moves to the partner
// table.
std::string deletion_caption(const Document& document);
// Deletes the marked rows that are shown, after a question. Those of an element table move to its partner table when it
// is saved.
void deleterecord(Document& document);

}  // namespace quarn
