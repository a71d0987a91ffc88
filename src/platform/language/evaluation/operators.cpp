/*
 * Applies a binary operator to two values according to their types. apply_operator() is the entry
 * for operands whose types become known only at run time; it sends comparisons, numbers, texts and
 * dates on to their own functions. Nodes that know the types beforehand can call the text and
 * number functions directly, so both ways share the same rules.
 */
#include "platform/language/evaluation/operators.h"

#include "platform/language/evaluation/failures.h"
#include "platform/text/chars.h"

namespace quarn::language {
namespace {

bool texts_equal(std::string_view a, std::string_view b, const Comparison& comparison) {
  // Trailing blanks do not count. Unless the comparison is exact, it is enough that a begins with
  // b, so the sides are not interchangeable: "abc" = "ab" holds and "ab" = "abc" does not.
  return trim_right(a) == trim_right(b) || (!comparison.exact && begins_with(a, b));
}

bool is_moment(const Value& value) { return value.is_date() || value.is_date_time(); }

// A date moves by days, a date-time by seconds. No date lies a distance that is not finite away.
Value moved(const Value& moment, const Decimal& distance) {
  const std::int64_t whole = finite(distance).to_int();
  if (moment.is_date()) return moment.date().plus_days(whole);
  return moment.date_time().plus_seconds(whole);
}

Value distance_between(const Value& later, const Value& earlier) {
  if (later.type() != earlier.type()) throw type_mismatch();
  if (later.empty() || earlier.empty()) return 0;
  if (later.is_date()) return later.date().julian_day() - earlier.date().julian_day();
  return later.date_time().seconds_since(earlier.date_time());
}

Value add_or_subtract(Operator op, const Value& a, const Value& b) {
  const bool adding = op == Operator::Add;
  if (a.is_text()) {
    std::string joined = a.text();
    join_texts(op, joined, b.text());
    return joined;
  }
  if (is_moment(a) && b.is_number()) return moved(a, adding ? b.number() : -b.number());
  // A number minus a date also comes here, and distance_between() rejects it because the types
  // differ.
  if (is_moment(b)) return adding ? moved(b, a.number()) : distance_between(a, b);
  throw type_mismatch();
}

}  // namespace

bool texts_satisfy(Operator op, std::string_view a, std::string_view b, const Comparison& comparison) {
  if (op == Operator::Identical) return a == b;
  if (op == Operator::ContainedIn) return contains(b, a);
  // Equality goes before the collation, so in a comparison that is not exact "abc" <= "ab" holds
  // and "abc" < "ab" does not.
  if (texts_equal(a, b, comparison)) return order_satisfies(op, 0);
  if (op == Operator::Equal || op == Operator::NotEqual) return op == Operator::NotEqual;
  return order_satisfies(op, compare_text(a, b, comparison.collation));
}

bool numbers_satisfy(Operator op, const Decimal& a, const Decimal& b) {
  if (!a.finite() || !b.finite()) throw incomparable_number();
  const std::weak_ordering order = a <=> b;
  return order_satisfies(op, (order > 0) - (order < 0));
}

bool values_satisfy(Operator op, const Value& a, const Value& b, const Comparison& comparison) {
  if (a.is_text() || op == Operator::ContainedIn) return texts_satisfy(op, a.text(), b.text(), comparison);
  if (a.is_number() && b.is_number()) return numbers_satisfy(op, a.number(), b.number());
  return order_satisfies(op, compare_values(a, b, comparison.collation));
}

void join_texts(Operator op, std::string& a, std::string_view b) {
  check_text_size(a.size() + b.size());
  // "ab " - "c" inserts at 2, in front of the blank, and gives "abc ".
  a.insert(op == Operator::Add ? a.size() : trim_right(a).size(), b);
}

Value apply_operator(Operator op, const Value& a, const Value& b, const Comparison& comparison) {
  // Comparisons have to leave first: calculate() takes any operator it does not list for a power.
  if (is_comparison(op)) return values_satisfy(op, a, b, comparison);
  if (a.is_number() && b.is_number()) return calculate(op, a.number(), b.number());
  if (op == Operator::Add || op == Operator::Subtract) return add_or_subtract(op, a, b);
  throw type_mismatch();
}

}  // namespace quarn::language
