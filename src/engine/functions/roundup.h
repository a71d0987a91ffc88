// Rounding up.
#pragma once

#include "platform/value/decimal.h"

namespace quarn {

// The smallest number with that many decimals that is not below number: -1.25 becomes -1.2.
inline Decimal roundup(const Decimal& number, int decimals) {
  const Decimal kept = number.truncated(decimals);
  return kept < number ? (kept + power(10, -Decimal(decimals))).showing(decimals) : kept;
}

}  // namespace quarn
