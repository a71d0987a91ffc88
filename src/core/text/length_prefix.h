// The two-byte lengths, low byte first, that precede texts in stored settings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarn {

inline constexpr std::size_t kMaxPrefixedLength = 65535;

// The two bytes of a length. Throws Error above kMaxPrefixedLength.
std::string chrlen(std::size_t length);
// The length that two bytes stand for.
std::size_t lenchr(std::string_view bytes);
// Takes the first count bytes, or as many as there are, off bytes.
std::string_view fxxsread(std::string_view& bytes, std::size_t count);

}  // namespace quarn
