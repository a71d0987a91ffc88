// The view of the rows whose key is repeated, or of one row for each key. It looks at the rows now shown only, and
// lasts until the next filter.
#pragma once

#include <string_view>

#include "editor/document.h"

namespace quarn {

enum class DuplicateRows {
  Repeated,     // each key's rows together, in the order of the keys' first appearance
  OnePerValue,  // the first row of each key, in display order
};

// keys is an expression list. Goes to the first row, which is all that happens for a blank list; one that fails is
// reported and changes nothing.
void checkifthesameone(Document& document, std::string_view keys, DuplicateRows shown);

}  // namespace quarn
