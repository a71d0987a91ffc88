// The two-list picker, in which the user chooses an ordered subset of some names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/picking.h"

namespace quarn {

// The lists as they stand at OK; nothing for Cancel. An empty caption gives a general one.
std::optional<Picking> selectlist(Picking picking, std::string_view caption = {});

}  // namespace quarn
