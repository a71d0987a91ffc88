// Keeping pasted values out of the fields that must not repeat.
#pragma once

#include "editor/document.h"

namespace quarn {

// False, after a message, when incoming has a value in such a field that a shown row has already. present holds the
// editor's records as they will be when the incoming ones arrive.
bool test_expofduplicate(const Document& document, const Table& incoming, const Table& present);

}  // namespace quarn
