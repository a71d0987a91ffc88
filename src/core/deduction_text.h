// The text in which a supplement or deduction statement keeps its expression together with two optional amounts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarn {

struct DeductionText {
  std::string expression;
  std::optional<std::string> result_limit;    // after #结果字段限额#
  std::optional<std::string> amount_per_run;  // after #次扣补推荐额#

  friend bool operator==(const DeductionText&, const DeductionText&) = default;
};

// Nothing is trimmed, and the two markers may stand in either order.
DeductionText parseduduct_exp(std::string_view text);
// Leaves out an amount that is empty.
std::string join_deduction_text(const DeductionText& parts);

}  // namespace quarn
