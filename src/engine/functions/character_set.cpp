/*
 * Keeps a set of characters as ranges of codes and scans texts for characters inside or outside
 * it. The constructor stores a listed character as a range of one code, next to the ranges given
 * by number. 字符位置 steps through a text by whole characters and asks has about each one.
 */
#include "engine/functions/character_set.h"

#include <algorithm>

#include "platform/value/decimal.h"

namespace quarn {
namespace {

constexpr std::int64_t kHighestCode = 65536;

// The cast keeps bytes from 128 up positive where char is signed: 0xB0 0xA1 gives 176 * 256 + 161
// = 45217.
std::int64_t code_of(std::string_view character) {
  std::int64_t code = 0;
  for (const char byte : character) code = code * 256 + static_cast<unsigned char>(byte);
  return code;
}

// The "/" that begins the list of codes, or the end of text.
std::size_t code_list_start(std::string_view text) {
  for (std::size_t at = 0; (at = find_text(text, "/", at)) != kNotFound; ++at) {
    // A "/" before anything but a digit is an ordinary member: in "a/b/46" the second one begins
    // the codes.
    if (at + 1 == text.size() || (text[at + 1] >= '0' && text[at + 1] <= '9')) return at;
  }
  return text.size();
}

}  // namespace

CharacterSet::CharacterSet(std::string_view text) {
  const std::size_t slash = code_list_start(text);
  for (const std::string_view character : characters(text.substr(0, slash))) {
    ranges_.push_back({code_of(character), code_of(character)});
  }
  if (slash == text.size()) return;
  for (const std::string_view range : split(text.substr(slash + 1), ",")) {
    if (is_blank(range)) continue;
    // "46" has no "-", so front and back are the same piece and the range holds one code.
    const std::vector<std::string_view> bounds = split(range, "-");
    const std::int64_t first = Decimal::parse_prefix(bounds.front()).to_int();
    const bool open_ended = is_blank(bounds.back()) && first > 0;
    ranges_.push_back({first, open_ended ? kHighestCode : Decimal::parse_prefix(bounds.back()).to_int()});
  }
}

bool CharacterSet::has(std::string_view character) const {
  const std::int64_t code = code_of(character);
  return std::ranges::any_of(ranges_, [&](CodeRange range) { return code >= range.first && code <= range.last; });
}

std::size_t 字符位置(const CharacterSet& set, std::string_view text, ScanDirection direction, Membership wanted) {
  std::size_t last_end = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view character = text.substr(at, char_size(text, at));
    if (set.has(character) == (wanted == Membership::Inside)) {
      if (direction == ScanDirection::Forward) return at + 1;
      // Going on to the end leaves the last match: for 王 in "a王b" forward gives 2, backward 3.
      last_end = at + character.size();
    }
    at += character.size();
  }
  return last_end;
}

}  // namespace quarn
