// The sum of the numbers that the user selects in the screen log, and the running total of such sums.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"
#include "platform/value/decimal.h"

namespace quarn {

class SelectionSum {
 public:
  enum class Mode { Fresh, AddToPrevious };

  // A selection without a sum empties the tip and leaves the total.
  void take(Context& context, std::string_view selection, Mode mode);

  // What to tell the user about the last selection; empty when it had no sum.
  const std::string& tip() const { return tip_; }
  bool accumulated() const { return accumulated_; }
  // Empty before the first sum.
  const std::string& total_text() const { return total_text_; }
  // An expression for the negative of the total.
  std::string negated_total() const;

 private:
  Decimal total_;
  std::string total_text_;
  std::string tip_;
  bool accumulated_ = false;
};

}  // namespace quarn
