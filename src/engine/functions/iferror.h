// The first of several expressions that can be evaluated.
#pragma once

#include "platform/value/value.h"

namespace quarn {

class Call;

// The argument is a comma list of expressions. Gives the value of the first that neither fails nor divides by zero,
// else 0. An argument that is no text comes back as it is.
Value iferror(Call& call);

}  // namespace quarn
