// Finding the numbers and expressions in free text, so that they can be summed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "platform/value/decimal.h"

namespace quarn {

// Text that the user did not write, such as the screen log's, must not set off functions that change anything.
enum class TermFunctions { All, WithoutSideEffects };

struct Terms {
  std::string expression;  // the terms joined by "+"
  std::size_t count = 0;
};

// Splits text at blanks, line ends and "+", and keeps the terms that can be evaluated.
Terms tranaandpofcomputenumber(Context& context, std::string_view text, TermFunctions functions = TermFunctions::All);

// The sum of the terms of a selection in the screen log; nothing when they do not add up to a number.
std::optional<Decimal> sum_of_selection(Context& context, std::string_view text);

}  // namespace quarn
