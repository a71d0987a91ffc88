// The table tool that removes the columns that are empty in every record.
#pragma once

#include "core/context.h"

namespace quarn {

// Asks first, and tells the user the outcome. The table keeps its version and its accessory information.
void deletedbfemptycolumn(Context& context, const Path& chosen_file);

}  // namespace quarn
