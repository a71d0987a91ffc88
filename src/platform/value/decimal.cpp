// Arithmetic, rounding and comparison of Decimal.

#include "platform/value/decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/value/digits.h"

namespace quarn {
namespace {

using digits::kMost;
using digits::kPowers;
using digits::Magnitude;
using digits::magnitude;
using digits::with_sign;

// No field has more decimals; those of a quotient beyond them are its guard digits.
constexpr int kTrustedDecimals = 18;
// The decimals past kTrustedDecimals absorb the error of later steps until settled() takes them
// off.
constexpr int kQuotientDecimals = 26;

// The largest scale at which number still fits.
int largest_scale(const Decimal& number) { return number.scale() + kMost - digits::count(magnitude(number.units())); }

// A quotient shows at least two decimals, even when both operands show none.
int shown_of_quotient(const Decimal& a, const Decimal& b) { return std::max({2, a.shown(), b.shown()}); }

// high * 10^38 + low.
struct LongProduct {
  Magnitude high;
  Magnitude low;
};

LongProduct multiply_long(Magnitude a, Magnitude b) {
  // Splits each factor into two halves of 19 digits. For factors below 10^38, middle and low each
  // stay below 2 * 10^38, which 128 bits hold.
  const Magnitude base = kPowers[19];
  const Magnitude middle = a / base * (b % base) + a % base * (b / base);
  const Magnitude low = a % base * (b % base) + middle % base * base;
  return {a / base * (b / base) + middle / base + low / kPowers[38], low % kPowers[38]};
}

Decimal whole_power(Decimal base, std::int64_t exponent) {
  // Squares and multiplies: for exponent 5, binary 101, the product takes in base and then base^4.
  // Even the largest exponent needs only 63 rounds, and exponent 0 gives 1.
  Decimal product = 1;
  for (; exponent > 0; exponent /= 2) {
    if (exponent % 2 == 1) product = product * base;
    if (exponent > 1) base = base * base;
  }
  return product;
}

}  // namespace

Decimal Decimal::not_finite() {
  Decimal number;
  number.finite_ = false;
  return number;
}

Decimal Decimal::fitted(Units units, int scale, int shown, bool guarded) {
  // Units may be one digit too long, as after a sum or a rounding carry. That digit is paid for
  // with one decimal; when there is none left to give, the number is not finite.
  if (magnitude(units) >= kPowers[kMost]) {
    units = digits::shifted(units, -1);
    --scale;
  }
  if (scale < 0) return not_finite();
  Decimal number = from_units(units, scale);
  number.shown_ = static_cast<std::uint8_t>(shown);
  number.guarded_ = guarded;
  return number;
}

Decimal Decimal::settled() const {
  if (!guarded_) return *this;
  const int scale = std::min<int>(scale_, kTrustedDecimals);
  return fitted(digits::shifted(units_, scale - scale_), scale, shown_, false);
}

Decimal Decimal::normalized() const {
  if (!finite_) return *this;
  const Decimal exact = settled();
  Magnitude units = magnitude(exact.units_);
  int scale = exact.scale_;
  digits::strip_zeros(units, scale);
  return fitted(with_sign(units, units_ < 0), scale, shown_, false);
}

Decimal Decimal::showing(int decimals) const {
  Decimal number = *this;
  // Only the number of decimals to show changes, never the value.
  number.shown_ = static_cast<std::uint8_t>(std::clamp(decimals, 0, kMost));
  return number;
}

Decimal Decimal::shortened(int decimals, Rounding rounding) const {
  // Guard digits go first, so that the cut works on the trusted decimals.
  if (guarded_) return settled().shortened(decimals, rounding);
  if (!finite_ || decimals >= scale_) return showing(decimals);
  // So many places exceed the digits of any number, and the power needed below would lie beyond
  // kPowers[kMost].
  if (decimals < -kMost) return 0;
  const int dropped = scale_ - decimals;
  const Magnitude kept = rounding == Rounding::HalfAway ? digits::round_off(magnitude(units_), dropped)
                                                        : digits::drop(magnitude(units_), dropped);
  const int scale = std::max(decimals, 0);
  // Negative decimals cut whole digits, which are filled up with zeros again: 1250 at -2 keeps 13
  // when rounding, hence 1300, and 12 when truncating, hence 1200.
  return fitted(with_sign(kept * kPowers[scale - decimals], units_ < 0), scale, scale, false);
}

Decimal Decimal::rounded(int decimals) const { return shortened(decimals, Rounding::HalfAway); }
Decimal Decimal::truncated(int decimals) const { return shortened(decimals, Rounding::TowardsZero); }

Decimal Decimal::floor() const {
  const Decimal whole = truncated();
  // Truncation moves negative numbers up: -2.5 becomes -2, which is greater, so 1 is taken off to
  // give -3.
  return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::ceiling() const { return -(-*this).floor(); }
Decimal Decimal::abs() const { return units_ < 0 ? -*this : *this; }

std::int64_t Decimal::to_int() const {
  using Limits = std::numeric_limits<std::int64_t>;
  // Out-of-range numbers stop at the nearest limit, and one that is not finite counts as the
  // largest.
  if (!finite_) return Limits::max();
  return static_cast<std::int64_t>(std::clamp<Units>(truncated().units_, Limits::min(), Limits::max()));
}

Decimal Decimal::add(const Decimal& a, const Decimal& b) {
  if (!a.finite_ || !b.finite_) return not_finite();
  // The finer scale of the two, unless one number would outgrow its digits there; then decimals of
  // the other are given up. 1.5 + 0.25 is added at scale 2 as 150 + 25.
  const int scale = std::min<int>({std::max(a.scale_, b.scale_), largest_scale(a), largest_scale(b)});
  const Units sum = digits::shifted(a.units_, scale - a.scale_) + digits::shifted(b.units_, scale - b.scale_);
  return fitted(sum, scale, std::max(a.shown_, b.shown_), a.guarded_ || b.guarded_);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  if (!a.finite_ || !b.finite_) return Decimal::not_finite();
  const int scale = a.scale_ + b.scale_;
  const int shown = std::min(a.shown_ + b.shown_, kTrustedDecimals);
  const bool guarded = a.guarded_ || b.guarded_;
  Decimal::Units units = 0;
  // The usual case, an exact product that fits: 1.5 * 0.25 is 375 at scale 3. The overflow test
  // must come first, as units holds the product only if it passes.
  if (!__builtin_mul_overflow(a.units_, b.units_, &units) && scale <= kMost && magnitude(units) < kPowers[kMost]) {
    return Decimal::fitted(units, scale, shown, guarded);
  }
  const auto [high, low] = multiply_long(magnitude(a.units_), magnitude(b.units_));
  const int length = high != 0 ? digits::count(high) + 38 : digits::count(low);
  // As many digits go as the length or the scale exceeds kMost, whichever is more.
  const int dropped = std::max(length, scale) - kMost;
  // The part from high stays exact, so only low needs rounding. A product with too many whole
  // digits ends with a negative scale, which fitted turns into not finite.
  const Magnitude kept = high * kPowers[38 - dropped] + digits::round_off(low, dropped);
  return Decimal::fitted(with_sign(kept, (a.units_ < 0) != (b.units_ < 0)), scale - dropped, shown, guarded);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (!a.finite_ || !b.finite_ || b.is_zero()) return Decimal::not_finite();
  const Magnitude divisor = magnitude(b.units_);
  Magnitude units = digits::quotient(magnitude(a.units_), divisor);
  Magnitude rest = magnitude(a.units_) - units * divisor;
  int scale = a.scale_ - b.scale_;
  // Long division, as many digits at a time as 128 bits allow.
  while (rest != 0 || scale < 0) {
    // The step is limited by the decimals wanted, by the room left in units and by rest * 10^step,
    // which must stay below 10^38.
    const int step = std::min({kQuotientDecimals - scale, kMost - digits::count(units), 38 - digits::count(divisor)});
    // No room is left. If the scale is still negative, fitted makes the result not finite.
    if (step <= 0) break;
    rest *= kPowers[step];
    const Magnitude more = digits::quotient(rest, divisor);
    rest -= more * divisor;
    units = units * kPowers[step] + more;
    scale += step;
  }
  // An exact quotient sheds the zeros of the last step, so that 1 / 4 ends as 25 at scale 2.
  if (rest == 0) digits::strip_zeros(units, scale);
  // Rounds the last digit by the remainder. Only a quotient with a remainder, or one of guarded
  // operands, is marked as guarded.
  if (rest * 2 >= divisor) ++units;
  return Decimal::fitted(with_sign(units, (a.units_ < 0) != (b.units_ < 0)), scale, shown_of_quotient(a, b),
                         rest != 0 || a.guarded_ || b.guarded_);
}

Decimal operator%(const Decimal& a, const Decimal& b) {
  if (a.guarded_ || b.guarded_) return a.settled() % b.settled();
  if (!a.finite_ || !b.finite_ || b.units_ == 0) return Decimal::not_finite();
  const int scale = std::max(a.scale_, b.scale_);
  Decimal rest = a.showing(std::max(a.shown_, b.shown_));
  // A divisor that does not fit at the dividend's scale is the larger of the two.
  if (scale <= largest_scale(b)) {
    const Decimal::Units divisor = digits::shifted(b.units_, scale - b.scale_);
    rest.units_ %= divisor;
    // Brings the remainder to the common scale digit by digit, reducing each time, so the whole
    // dividend is never shifted. 10 % 0.3 starts with 10 % 3 = 1, then 1 * 10 % 3 = 1 at scale 1,
    // which is 0.1.
    for (; rest.scale_ < scale; ++rest.scale_) rest.units_ = rest.units_ * 10 % divisor;
  }
  // The result takes the sign of the divisor: -7 % 3 leaves -1, and adding 3 gives 2.
  return rest.units_ != 0 && (rest.units_ < 0) != (b.units_ < 0) ? rest + b : rest;
}

Decimal power(const Decimal& base, const Decimal& exponent) {
  if (!base.finite_ || !exponent.finite_) return Decimal::not_finite();
  const int shown = shown_of_quotient(base, exponent);
  const std::int64_t times = exponent.abs().to_int();
  // Fails for an exponent with a fraction and for one beyond 64 bits, which to_int has clamped;
  // both are left to floating point.
  if (exponent.abs() == times) {
    const Decimal product = whole_power(base, times);
    if (!exponent.is_negative()) return product.showing(shown);
    // A negative exponent whose product is too large also goes on to floating point, as its
    // reciprocal may be merely tiny.
    if (product.finite_) return (1 / product).showing(shown);
  }
  return Decimal::from_double(std::pow(base.to_double(), exponent.to_double()), shown);
}

std::weak_ordering Decimal::compare(const Decimal& a, const Decimal& b) {
  // The quick way for a field against a literal with other decimals.
  if (const int gap = a.scale_ - b.scale_; a.is_plain() && b.is_plain() && std::abs(gap) <= digits::kIn64Bits) {
    const auto factor = static_cast<Units>(digits::kPowers[std::abs(gap)]);
    // The side with fewer decimals is scaled up: 1.5 against 1.25 compares 15 * 10 with 125.
    return gap >= 0 ? a.units_ <=> b.units_ * factor : a.units_ * factor <=> b.units_;
  }
  // A number that is not finite sorts after all finite ones and equals any other such number.
  if (!a.finite_ || !b.finite_) return b.finite_ <=> a.finite_;
  if (a.guarded_ || b.guarded_) return compare(a.settled(), b.settled());
  // Swaps the operands so that a has the fewer decimals below; 0 <=> turns the result round again.
  if (a.scale_ > b.scale_) return 0 <=> compare(b, a);
  // If a has no room at the finer scale, its size exceeds that of b, so its sign alone decides.
  if (b.scale_ > largest_scale(a)) return a.units_ <=> 0;
  return digits::shifted(a.units_, b.scale_ - a.scale_) <=> b.units_;
}

}  // namespace quarn
