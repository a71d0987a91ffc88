// Exact decimal numbers.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarn {

// units / 10^scale, with up to 37 digits, and the number of decimals that it shows. Results that need more digits lose
// decimals first, by rounding; division by zero and results too large to hold are not finite.
//
// A quotient that does not come out even carries guard digits, as does whatever is computed from it. Comparing and
// rounding drop them first, so that 1/3*3 equals 1 and 100.03/3*1.5 rounds as 50.015 does.
class Decimal {
 public:
  using Units = __int128;

  constexpr Decimal() = default;
  constexpr Decimal(std::int64_t whole) : units_(whole) {}
  // Shows scale decimals.
  static constexpr Decimal from_units(Units units, int scale) {
    Decimal number;
    number.units_ = units;
    number.scale_ = number.shown_ = static_cast<std::uint8_t>(scale);
    return number;
  }
  // For the transcendental functions and other programs' binary numbers: keeps 15 significant digits.
  static Decimal from_double(double value, int shown);
  static Decimal not_finite();
  // A whole text such as " -12.50" or "1e3", showing the decimals written; nothing for anything else.
  static std::optional<Decimal> parse(std::string_view text);
  // The number that text begins with, after blanks; 0 when there is none.
  static Decimal parse_prefix(std::string_view text);

  Units units() const { return units_; }
  int scale() const { return scale_; }
  int shown() const { return shown_; }
  bool finite() const { return finite_; }
  bool is_zero() const { return finite_ && (guarded_ ? settled().units_ : units_) == 0; }
  bool is_negative() const { return units_ < 0 && !is_zero(); }

  // The same value without guard digits or trailing zeros: equal numbers then have equal units and scale.
  Decimal normalized() const;
  // The same value, showing other decimals.
  Decimal showing(int decimals) const;
  // Half away from zero; negative decimals round to tens, hundreds and so on. The result shows those decimals.
  Decimal rounded(int decimals) const;
  // Towards zero. The result shows those decimals.
  Decimal truncated(int decimals = 0) const;
  Decimal floor() const;
  Decimal ceiling() const;
  Decimal abs() const;
  // The whole part, held within the range of the result.
  std::int64_t to_int() const;
  double to_double() const;

  // Rounded to the decimals it shows (or to those given), without blanks: "-0.50". Stars when not finite.
  std::string text() const;
  std::string text(int decimals) const;
  // Writes the number right-aligned into width bytes; false, writing nothing, when it does not fit.
  bool write_fixed(char* out, int width, int decimals) const;
  // Right-aligned in width bytes with as many of those decimals as fit, rounded; the rule of str. Nothing when not even
  // the whole part fits, or the number is not finite.
  std::optional<std::string> fixed_text(int width, int decimals) const;

  Decimal operator-() const {
    Decimal opposite = *this;
    opposite.units_ = -units_;
    return opposite;
  }
  // A sum shows the larger number of decimals, a product their sum, a quotient or power at least 2.
  friend Decimal operator+(const Decimal& a, const Decimal& b) {
    if (a.scale_ != b.scale_ || !a.is_plain() || !b.is_plain()) return add(a, b);
    Decimal sum = from_units(a.units_ + b.units_, a.scale_);
    sum.shown_ = a.shown_ > b.shown_ ? a.shown_ : b.shown_;
    return sum;
  }
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  // The remainder takes the sign of b.
  friend Decimal operator%(const Decimal& a, const Decimal& b);
  friend Decimal power(const Decimal& base, const Decimal& exponent);
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

  // By value alone: 1.50 equals 1.5. Numbers that are not finite equal each other and follow all others.
  friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.scale_ != b.scale_ || !a.is_plain() || !b.is_plain()) return compare(a, b);
    return a.units_ <=> b.units_;
  }
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

 private:
  enum class Rounding { HalfAway, TowardsZero };

  // Finite, without guard digits and within 64 bits: nearly every number, and the quick way of each operation.
  bool is_plain() const { return finite_ && !guarded_ && units_ == static_cast<std::int64_t>(units_); }
  Decimal settled() const;
  Decimal shortened(int decimals, Rounding rounding) const;
  // Gives up a decimal when units has a digit too many; not finite when there is none to give up.
  static Decimal fitted(Units units, int scale, int shown, bool guarded);
  static Decimal add(const Decimal& a, const Decimal& b);
  static std::weak_ordering compare(const Decimal& a, const Decimal& b);

  Units units_ = 0;
  std::uint8_t scale_ = 0;
  std::uint8_t shown_ = 0;
  bool finite_ = true;
  bool guarded_ = false;
};

Decimal power(const Decimal& base, const Decimal& exponent);

}  // namespace quarn
