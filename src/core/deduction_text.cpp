#include "core/deduction_text.h"

#include <algorithm>

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

const std::string& limit_marker() { return "#结果字段限额#"_gbk; }
const std::string& per_run_marker() { return "#次扣补推荐额#"_gbk; }

// What follows the marker, up to the other one.
std::optional<std::string> marked_part(std::string_view text, std::string_view marker, std::string_view other) {
  const std::size_t at = find_text(text, marker);
  if (at == kNotFound) return std::nullopt;
  text.remove_prefix(at + marker.size());
  return std::string(text.substr(0, find_text(text, other)));
}

std::string with_marker(const std::string& marker, const std::optional<std::string>& amount) {
  return amount && !is_blank(*amount) ? marker + *amount : "";
}

}  // namespace

DeductionText parseduduct_exp(std::string_view text) {
  const std::size_t first_marker = std::min(find_text(text, limit_marker()), find_text(text, per_run_marker()));
  return {.expression = std::string(text.substr(0, first_marker)),
          .result_limit = marked_part(text, limit_marker(), per_run_marker()),
          .amount_per_run = marked_part(text, per_run_marker(), limit_marker())};
}

std::string join_deduction_text(const DeductionText& parts) {
  return parts.expression + with_marker(limit_marker(), parts.result_limit) +
         with_marker(per_run_marker(), parts.amount_per_run);
}

}  // namespace quarn
