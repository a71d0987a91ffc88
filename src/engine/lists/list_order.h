// The order of a table's records by the items of an expression list.
#pragma once

#include "engine/lists/list_items.h"

namespace quarn {

// Records that the items do not tell apart keep their order.
Rows list_order(const ComputedList& list);

// The column _pxzd; blank for a list without items.
Column sort_numbers(const ComputedList& list);

}  // namespace quarn
