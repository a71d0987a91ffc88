// Searching, splitting, cutting and case folding of GBK text by whole characters. Positions and widths count bytes
// from 0, and a position passed in must be the start of a character.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

inline constexpr std::size_t kNotFound = std::string_view::npos;
inline const std::string kCrLf = "\r\n";

// 2 when a double-byte character starts at text[at], else 1 (also for a lead byte without a possible second byte).
inline std::size_t char_size(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x81 || lead == 0xFF || at + 1 >= text.size()) return 1;
  const auto trail = static_cast<unsigned char>(text[at + 1]);
  return trail >= 0x40 && trail != 0x7F && trail != 0xFF ? 2 : 1;
}
std::size_t char_count(std::string_view text);
// The start of the character that holds the byte at, which may be any position.
std::size_t char_start(std::string_view text, std::size_t at);
std::vector<std::string_view> characters(std::string_view text);

enum class Case { Exact, Ignore };

// The position of the first (last) occurrence, or kNotFound. An empty needle is never found.
std::size_t find_text(std::string_view text, std::string_view needle, std::size_t from = 0, Case = Case::Exact);
std::size_t find_last_text(std::string_view text, std::string_view needle, Case = Case::Exact);
// The position of the first (last) single-byte character that is one of ascii, or kNotFound.
std::size_t find_any(std::string_view text, std::string_view ascii, std::size_t from = 0);
std::size_t find_last_any(std::string_view text, std::string_view ascii);
bool contains(std::string_view text, std::string_view needle, Case = Case::Exact);
std::size_t count_occurrences(std::string_view text, std::string_view needle, Case = Case::Exact);
bool begins_with(std::string_view text, std::string_view prefix, Case = Case::Exact);
bool ends_with(std::string_view text, std::string_view suffix, Case = Case::Exact);
bool equal_ignoring_case(std::string_view a, std::string_view b);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to, Case = Case::Exact);

// The pieces between separators, empty ones included: n separators give n + 1 pieces.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
// Lines end in CR LF, CR or LF; a final line end starts no further line.
std::vector<std::string_view> split_lines(std::string_view text);
std::string join(std::span<const std::string> items, std::string_view separator);
// Turns each LF that does not follow a CR into CR LF.
std::string with_crlf(std::string_view text);

// These remove blanks (0x20) only.
inline std::string_view trim_right(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}
inline std::string_view trim_left(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}
inline std::string_view trim(std::string_view text) { return trim_left(trim_right(text)); }
// True when text holds nothing but blanks, tabs and line ends.
bool is_blank(std::string_view text);

// The longest beginning (end) of whole characters that takes at most width bytes.
std::string_view cut(std::string_view text, std::size_t width);
std::string_view cut_from_end(std::string_view text, std::size_t width);
// Exactly width bytes: text, cut when longer, filled on the right (left).
std::string pad_right(std::string_view text, std::size_t width, char fill = ' ');
std::string pad_left(std::string_view text, std::size_t width, char fill = ' ');

// Only ASCII letters have a case.
std::string upper(std::string_view text);
std::string lower(std::string_view text);

// Whether the whole text matches; "*" is any run of characters and "?" any one. Never takes exponential time.
bool matches_wildcards(std::string_view pattern, std::string_view text, Case = Case::Exact);

}  // namespace quarn
