// Arithmetic on the decimal digits of 128-bit whole numbers, for the implementation of Decimal.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace quarn::digits {

using Signed = __int128;
using Magnitude = unsigned __int128;

// The most digits, and the most decimals, of a Decimal.
inline constexpr int kMost = 37;
// So many digits always fit 64 bits.
inline constexpr int kIn64Bits = 18;

inline constexpr auto kPowers = [] {
  std::array<Magnitude, 39> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

inline Magnitude magnitude(Signed value) { return value < 0 ? -value : value; }
inline Signed with_sign(Magnitude value, bool negative) { return static_cast<Signed>(negative ? -value : value); }

// 0 has no digits.
inline int count(Magnitude value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  const int bits = high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
  const int at_least = bits * 1233 >> 12;  // 1233/4096 is just below log10(2)
  return at_least + (value >= kPowers[at_least]);
}

inline Magnitude quotient(Magnitude a, Magnitude b) {
  return (a | b) >> 64 == 0 ? static_cast<std::uint64_t>(a) / static_cast<std::uint64_t>(b) : a / b;
}

// Without the last n digits.
inline Magnitude drop(Magnitude value, int n) { return n > kMost + 1 ? 0 : quotient(value, kPowers[n]); }
// The same, rounding a half up.
inline Magnitude round_off(Magnitude value, int n) { return n > kMost + 1 ? 0 : drop(value + kPowers[n] / 2, n); }

// Appends n zeros, or for a negative n rounds digits off. The result must fit.
inline Signed shifted(Signed value, int n) {
  return n >= 0 ? value * static_cast<Signed>(kPowers[n]) : with_sign(round_off(magnitude(value), -n), value < 0);
}

// Removes the zeros that end the decimals of value / 10^scale.
inline void strip_zeros(Magnitude& value, int& scale) {
  for (int n = 32; n > 0; n /= 2) {
    // A multiple of 10^n is a multiple of 2^n, which is cheaper to test.
    if (n > scale || value % (Magnitude{1} << n) != 0) continue;
    const Magnitude shorter = drop(value, n);
    if (shorter * kPowers[n] != value) continue;
    value = shorter;
    scale -= n;
  }
}

}  // namespace quarn::digits
