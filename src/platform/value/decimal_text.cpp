// Conversion of Decimal from and to text and binary numbers.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/text/chars.h"
#include "platform/value/decimal.h"
#include "platform/value/digits.h"

namespace quarn {
namespace {

using digits::kMost;
using digits::kPowers;
using digits::Magnitude;

constexpr std::size_t kStarsShown = 10;
// Far beyond any exponent that leaves a number finite and not zero.
constexpr std::int64_t kExponentLimit = 1'000'000;

bool starts_with_digit(std::string_view text) { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

// Takes a sign off text, if there is one; true for a minus.
bool take_sign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

// Takes "e-12" or the like off text; 0 when it begins with no exponent.
std::int64_t take_exponent(std::string_view& text) {
  if (!text.starts_with('e') && !text.starts_with('E')) return 0;
  std::string_view rest = text.substr(1);
  const bool negative = take_sign(rest);
  if (!starts_with_digit(rest)) return 0;
  std::int64_t exponent = 0;
  for (; starts_with_digit(rest); rest.remove_prefix(1)) {
    exponent = std::min(exponent * 10 + (rest.front() - '0'), kExponentLimit);
  }
  text = rest;
  return negative ? -exponent : exponent;
}

// units / 10^scale for any scale, where units may have one digit more than a Decimal holds.
Decimal scaled(Magnitude units, std::int64_t scale, bool negative) {
  const std::int64_t excess = std::max<std::int64_t>(digits::count(units), scale) - kMost;
  if (excess > 0) {
    const int dropped = static_cast<int>(std::min(excess, kExponentLimit));
    return scaled(digits::round_off(units, dropped), scale - excess, negative);
  }
  if (scale >= 0) return Decimal::from_units(digits::with_sign(units, negative), static_cast<int>(scale));
  if (units == 0) return 0;
  if (digits::count(units) - scale > kMost) return Decimal::not_finite();
  return Decimal::from_units(digits::with_sign(units * kPowers[-scale], negative), 0);
}

// Takes the number that text begins with off it.
std::optional<Decimal> take_number(std::string_view& text) {
  const bool negative = take_sign(text);
  Magnitude units = 0;
  std::int64_t scale = 0;
  bool any_digit = false;
  for (bool after_point = false;; text.remove_prefix(1)) {
    if (!after_point && text.starts_with('.')) {
      after_point = true;
      continue;
    }
    if (!starts_with_digit(text)) break;
    any_digit = true;
    if (after_point) ++scale;
    if (units < kPowers[kMost]) {
      units = units * 10 + (text.front() - '0');
    } else {
      --scale;
    }
  }
  if (!any_digit) return std::nullopt;
  return scaled(units, scale - take_exponent(text), negative);
}

// The quick way for what a cell holds: an optional minus and a few digits, with at most one point before the last.
std::optional<Decimal> parse_short(std::string_view text) {
  if (text.empty() || text.size() > digits::kIn64Bits || text.back() < '0') return std::nullopt;
  const bool negative = text.front() == '-';
  std::int64_t units = 0;
  int scale = 0;
  for (std::size_t at = negative ? 1 : 0; at < text.size(); ++at) {
    const unsigned digit = static_cast<unsigned char>(text[at]) - '0';
    if (digit <= 9) {
      units = units * 10 + digit;
    } else if (text[at] == '.' && scale == 0) {
      scale = static_cast<int>(text.size() - at - 1);
    } else {
      return std::nullopt;
    }
  }
  return Decimal::from_units(negative ? -units : units, scale);
}

// Room for a sign, all digits, a point and as many decimals again.
using NumberBuffer = std::array<char, 2 * kMost + 3>;

// Writes units / 10^scale backwards from end and returns its start.
template <typename Whole>
char* write_digits(Whole units, int scale, char* end) {
  for (int i = 0; i < scale; ++i, units /= 10) *--end = static_cast<char>('0' + units % 10);
  if (scale > 0) *--end = '.';
  do {
    *--end = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  return end;
}

// The text of a number that has at most that many decimals.
std::string_view format(const Decimal& number, int decimals, NumberBuffer& buffer) {
  char* const end = buffer.data() + buffer.size();
  char* start = end - (decimals - number.scale());
  std::fill(start, end, '0');
  if (number.scale() == 0 && decimals > 0) *--start = '.';
  const Magnitude units = digits::magnitude(number.units());
  start = units >> 64 == 0 ? write_digits(static_cast<std::uint64_t>(units), number.scale(), start)
                           : write_digits(units, number.scale(), start);
  if (number.units() < 0) *--start = '-';
  return {start, end};
}

}  // namespace

std::optional<Decimal> Decimal::parse(std::string_view text) {
  text = trim(text);
  if (const std::optional<Decimal> number = parse_short(text)) return number;
  const std::optional<Decimal> number = take_number(text);
  return text.empty() ? number : std::nullopt;
}

Decimal Decimal::parse_prefix(std::string_view text) {
  if (const std::optional<Decimal> whole_text = parse(text)) return *whole_text;
  text = trim_left(text);
  return take_number(text).value_or(0);
}

Decimal Decimal::from_double(double value, int shown) {
  if (!std::isfinite(value)) return not_finite();
  NumberBuffer buffer;
  const auto written = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, 15);
  return parse_prefix({buffer.begin(), written.ptr}).showing(shown);
}

double Decimal::to_double() const {
  if (!finite_) return std::numeric_limits<double>::infinity();
  const Decimal exact = settled();
  // While a double holds both exactly, their quotient is the nearest double.
  if (digits::magnitude(exact.units_) < kPowers[15] && exact.scale_ <= digits::kIn64Bits) {
    return static_cast<double>(exact.units_) / static_cast<double>(kPowers[exact.scale_]);
  }
  NumberBuffer buffer;
  const std::string_view written = format(exact, exact.scale_, buffer);
  double value = 0;
  std::from_chars(written.data(), written.data() + written.size(), value);
  return value;
}

std::string Decimal::text() const { return text(shown_); }

std::string Decimal::text(int decimals) const {
  const Decimal number = rounded(decimals);
  if (!number.finite_) return std::string(kStarsShown, '*');
  NumberBuffer buffer;
  return std::string(format(number, number.shown_, buffer));
}

bool Decimal::write_fixed(char* out, int width, int decimals) const {
  const Decimal number = rounded(decimals);
  if (!number.finite_) return false;
  NumberBuffer buffer;
  std::string_view written = format(number, number.shown_, buffer);
  // A fraction may do without its zero: N(3,2) holds ".25", and N(4,2) "-.25".
  if (std::ssize(written) == width + 1 && (written.starts_with("0.") || written.starts_with("-0."))) {
    written.remove_prefix(1);
    if (number.units_ < 0) buffer[buffer.size() - written.size()] = '-';
  }
  if (std::ssize(written) > width) return false;
  const std::size_t blanks = width - written.size();
  std::memset(out, ' ', blanks);
  std::memcpy(out + blanks, written.data(), written.size());
  return true;
}

std::optional<std::string> Decimal::fixed_text(int width, int decimals) const {
  std::string text(width, ' ');
  for (; decimals >= 0; --decimals) {
    if (write_fixed(text.data(), width, decimals)) return text;
  }
  return std::nullopt;
}

}  // namespace quarn
