// What a deduction expression, such as 应发额(-法院扣款)实发额, says, and how much it lets one row apply.
#pragma once

#include <string>
#include <string_view>

#include "platform/value/decimal.h"
#include "scripts/format/statements.h"

namespace quarn {

struct DeductionRule {
  std::string source_field;  // may be empty
  std::string amount_field;
  std::string result_field;  // may be empty
  // A deduction lowers the amount field, where it would otherwise raise it.
  bool negate = false;
  std::string result_limit;    // an expression over the target; may be empty
  std::string amount_per_run;  // an expression over the table of amounts due; may be empty

  static DeductionRule parse(std::string_view text);
};

struct DeductionOffer {
  Decimal due;
  Decimal available;  // the source field's value, or else the amount field's
  Decimal limit;      // what a deduction must leave, or a supplement may reach; 0 for none
  Decimal per_run;    // 0 for the whole amount
};

// Not yet cut to the decimals of the fields.
Decimal applied_amount(DeductionMode mode, const DeductionOffer& offer);

}  // namespace quarn
