// The by-name forms of the routines in this folder.
#pragma once

#include "core/context.h"

namespace quarn {

// By name, a table that a routine produces is a temporary table, and the routine gives its name.
void add_table_functions(Context& context);

}  // namespace quarn
