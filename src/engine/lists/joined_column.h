// The items of an expression list joined into one text for each record.
#pragma once

#include "engine/expression_list.h"
#include "engine/lists/list_items.h"

namespace quarn {

// mode is one of those with a joined column.
Column joined_column(const ComputedList& list, const ListMode& mode);

}  // namespace quarn
