// Finding the numbers and expressions in free text, so that they can be summed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "platform/value/decimal.h"

namespace quarn {

struct Terms {
  // The terms joined by "+", with each term that may change something replaced by the value that it had, so that
  // evaluating this runs nothing again.
  std::string expression;
  // The terms joined by "+", as written.
  std::string written;
  std::size_t count = 0;
};

// Splits text at blanks, line ends and "+", and keeps the terms that can be evaluated. Each term is evaluated once.
Terms tranaandpofcomputenumber(Context& context, std::string_view text);

// The sum of the terms of a selection in the screen log; nothing when they do not add up to a number. The user did
// not write that text, so terms that call a function with side effects are dropped.
std::optional<Decimal> sum_of_selection(Context& context, std::string_view text);

}  // namespace quarn
