// The dialog that adds one element, with a key that no other has, to an element table.
#pragma once

#include "editor/elements/element_adding.h"

namespace quarn {

// Asks modally.
void addelement(Context& context, ElementAdding adding);

}  // namespace quarn
