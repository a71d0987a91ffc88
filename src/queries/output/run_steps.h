// What the runs of queries and of comparisons have in common.
#pragma once

#include <functional>
#include <string_view>

#include "core/context.h"

namespace quarn {

// Whether work ran to its end. An Error is reported as one after which the named routine goes on; any failure clears
// executeready.
bool run_step(Context& context, std::string_view routine, const std::function<void()>& work);

// Shows a finished text file in the screen log when it is temporary. Any other is offered for view, if that is given.
void present_text(Context& context, const Path& file, const std::function<void(const Path&)>& view);

}  // namespace quarn
