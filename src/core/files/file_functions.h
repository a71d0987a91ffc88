// The by-name forms of the routines in this folder.
#pragma once

#include "core/context.h"

namespace quarn {

void add_file_functions(Context& context);

}  // namespace quarn
