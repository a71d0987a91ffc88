/*
 * Turns an expression's text into a DeductionRule and computes how much one row may apply. Parsing
 * leaves the limit and the amount per run as text; applied_amount takes them as numbers in an
 * offer, so they have to be evaluated in between.
 */
#include "scripts/deduction/deduction_rule.h"

#include <algorithm>
#include <utility>

#include "core/deduction_text.h"
#include "engine/by_name/arguments.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// Takes what follows an "@" off field, in place of the marker's amount.
void take_amount(std::string_view& field, std::string& amount) {
  const std::size_t at = find_any(field, "@");
  if (at == kNotFound) return;
  amount = field.substr(at + 1);
  field = field.substr(0, at);
}

Decimal not_negative(const Decimal& number) { return std::max(Decimal(), number); }

Decimal deducted(const DeductionOffer& offer) {
  // A due of zero or less is bounded neither by what is available nor by the limit: -50 due with
  // 20 per run gives -20.
  if (offer.due <= 0) return offer.per_run.is_zero() ? offer.due : -std::min(offer.per_run.abs(), offer.due.abs());
  const Decimal& offered = offer.per_run.is_zero() ? offer.available : offer.per_run;
  // With 500 due, 3000 available, a limit of 2800 and 300 per run this is min(300, 200, 500) =
  // 200. The limit of 0 still keeps a deduction within what is available.
  return std::min({not_negative(offered), not_negative(offer.available - offer.limit), offer.due});
}

Decimal supplemented(const DeductionOffer& offer) {
  Decimal amount = offer.due;
  // Here a limit of 0 means no ceiling. Once the ceiling is reached, a positive due adds 0.
  if (!offer.limit.is_zero()) amount = std::min(amount, not_negative(offer.limit - offer.available));
  if (!offer.per_run.is_zero()) amount = std::min(amount, offer.per_run.abs());
  return amount;
}

}  // namespace

DeductionRule DeductionRule::parse(std::string_view text) {
  const DeductionText parts = parseduduct_exp(text);
  DeductionRule rule{.result_limit = parts.result_limit.value_or(""),
                     .amount_per_run = parts.amount_per_run.value_or("")};
  std::string_view source;
  std::string_view amount = parts.expression;
  std::string_view result;
  // a@9(-b@5)c gives source a, limit 9, negate, amount b, 5 per run and result c. Without a "("
  // the whole text is the amount field.
  if (const auto behind_source = take_after_mark(amount, '(')) {
    source = std::exchange(amount, *behind_source);
    result = take_after_mark(amount, ')').value_or("");
  }
  take_amount(source, rule.result_limit);
  amount = trim(amount);
  rule.negate = take_mark(amount, '-');
  take_amount(amount, rule.amount_per_run);
  rule.source_field = trim(source);
  rule.amount_field = trim(amount);
  // Without a source the result stays empty, even if text follows the ")".
  if (!rule.source_field.empty()) rule.result_field = is_blank(result) ? rule.source_field : trim(result);
  return rule;
}

Decimal applied_amount(DeductionMode mode, const DeductionOffer& offer) {
  return mode == DeductionMode::Deduct ? deducted(offer) : supplemented(offer);
}

}  // namespace quarn
