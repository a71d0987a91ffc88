// Deleting the marked columns.
#pragma once

#include "editor/document.h"

namespace quarn {

// Asks first. A column that the elements, the grouping tree or a formula cannot do without is reported, and stays
// marked; at least one column must be left.
void dodeletecolumn(Document& document);

}  // namespace quarn
