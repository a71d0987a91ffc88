// Conversion between GBK, the encoding of all text below the windows, and UTF-8.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quarn {

// Nothing when utf8 is invalid or holds a character that GBK lacks.
std::optional<std::string> try_to_gbk(std::string_view utf8);
// Throws Error where try_to_gbk gives nothing.
std::string to_gbk(std::string_view utf8);
// Each invalid byte or pair becomes U+FFFD.
std::string to_utf8(std::string_view gbk);

// The GBK code of one character (below 0x100 for a single byte), or nothing when GBK lacks it.
std::optional<unsigned> gbk_code(char32_t character);
// The character of one GBK code, or U+FFFD.
char32_t unicode_character(unsigned gbk_code);

template <std::size_t Size>
struct Utf8Literal {
  constexpr Utf8Literal(const char (&text)[Size]) { std::copy_n(text, Size, bytes); }
  char bytes[Size];
};

// "元素"_gbk is converted once and lives as long as the program, so a view of it never dangles.
template <Utf8Literal Text>
const std::string& operator""_gbk() {
  static const std::string converted = to_gbk({Text.bytes, sizeof Text.bytes - 1});
  return converted;
}

}  // namespace quarn
