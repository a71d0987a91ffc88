/*
 * Implements the text functions and registers them in three groups: cutting, searching and
 * building. Positions and sizes are in bytes for some functions and in characters, which may take
 * two bytes, for others; the latter turn their counts into byte offsets with after_characters and
 * then cut by bytes. Functions that can make a text grow pass the size to check_text_size.
 * Searches move on by whole characters, so that a double-byte character is not entered in its
 * middle.
 */
#include <algorithm>

#include "platform/language/builtins/builtins.h"
#include "platform/language/evaluation/failures.h"
#include "platform/text/chars.h"

namespace quarn::language {
namespace {

// As a parameter it takes a negative argument as 0.
using Count = std::size_t;
using Text = std::string_view;

// The offset after count characters, or the end of the text.
std::size_t after_characters(Text text, Count count) {
  std::size_t at = 0;
  // With a double-byte character followed by "a", a count of 1 gives offset 2, and a count of 2 or
  // more gives 3.
  for (; count > 0 && at < text.size(); --count) at += char_size(text, at);
  return at;
}

// Counts in bytes from 1: substr("hello", 2, 3) is "ell". A start of 0 or past the end gives an
// empty text, and a size that reaches too far is cut at the end.
Text substr(Text text, Count start, std::optional<Count> size) {
  if (start < 1 || start > text.size()) return {};
  return text.substr(start - 1, size.value_or(text.size()));
}

Text substrc(Text text, Count start, std::optional<Count> size) {
  if (start < 1) return {};
  // No upper check on start is needed, because the offset stops at the end of the text and the
  // rest is then empty.
  const Text rest = text.substr(after_characters(text, start - 1));
  return size ? rest.substr(0, after_characters(rest, *size)) : rest;
}

// The text is walked from the front, where character borders are known: of 5 characters, the last
// 2 are found by skipping 3. Taking the smaller of size and total keeps the unsigned subtraction
// from wrapping.
Text rightc(Text text, Count size) {
  const Count total = char_count(text);
  return text.substr(after_characters(text, total - std::min(size, total)));
}

std::string stuff(Text text, Count start, Count size, Text replacement) {
  // An upper bound, as the bytes about to be removed are still counted.
  check_text_size(text.size() + replacement.size());
  // A start of 0 acts as 1, and one past the end appends. stuff("abcdef", 2, 3, "X") gives "aXef".
  return std::string(text).replace(std::min(std::max<Count>(start, 1) - 1, text.size()), size, replacement);
}

// The position, from 1, of the given occurrence; 0 when there are fewer. Occurrences may overlap.
std::size_t at(Text needle, Text text, Count occurrence) {
  std::size_t found = find_text(text, needle);
  for (; found != kNotFound && occurrence > 1; --occurrence) {
    // Going on one character after the last match, not behind it, is what lets occurrences
    // overlap: the second "aa" in "aaaa" is at position 2.
    found = find_text(text, needle, found + char_size(text, found));
  }
  return found == kNotFound || occurrence == 0 ? 0 : found + 1;
}

// Steps exactly as at does, so "aa" occurs 3 times in "aaaa". rat depends on the two agreeing.
Count occurs(Text needle, Text text) {
  Count count = 0;
  for (std::size_t found = find_text(text, needle); found != kNotFound; ++count) {
    found = find_text(text, needle, found + char_size(text, found));
  }
  return count;
}

// Counts occurrences from the end by turning the number round: of 3, the last is number 3 + 1 - 1
// = 3 for at. The range check comes first, since the unsigned subtraction would wrap for a larger
// occurrence.
std::size_t rat(Text needle, Text text, Count occurrence) {
  const Count total = occurs(needle, text);
  return occurrence < 1 || occurrence > total ? 0 : at(needle, text, total + 1 - occurrence);
}

// Replaces at most count occurrences, from the one numbered first on.
std::string strtran(Text text, Text from, Text to, Count first, Count count) {
  std::string result;
  std::size_t done = 0;
  // number counts the occurrences met, while count falls only with those replaced. For "aXaXaX"
  // with "a" to "b", first 2 and count 1, the first "a" is copied, the second becomes "b", and the
  // loop ends with the remaining "XaX" appended below.
  for (Count number = 1; count > 0; ++number) {
    const std::size_t found = find_text(text, from, done);
    if (found == kNotFound) break;
    result.append(text.substr(done, found - done)).append(number < first ? from : to);
    check_text_size(result.size());
    // The search resumes behind the match, so occurrences do not overlap here, unlike in at and
    // occurs.
    done = found + from.size();
    if (number >= first) --count;
  }
  return result.append(text.substr(done));
}

// Each character of from becomes the one at the same place in to, or is dropped when to is shorter.
std::string chrtran(Text text, Text from, Text to) {
  const std::vector<Text> sought = characters(from);
  const std::vector<Text> replacements = characters(to);
  std::string result;
  for (const Text character : characters(text)) {
    // When a character stands in from more than once, its first place decides. chrtran("abc",
    // "ab", "x") gives "xc": "a" becomes "x", "b" has no partner and is dropped, "c" is not sought
    // and stays.
    const auto place = static_cast<std::size_t>(std::ranges::find(sought, character) - sought.begin());
    if (place == sought.size()) {
      result += character;
    } else if (place < replacements.size()) {
      result += replacements[place];
    }
  }
  return result;
}

std::string replicate(Text text, Count times) {
  if (text.empty()) return {};
  // The count is checked by itself first, so that a huge one is refused before the product below
  // could wrap round to a small number.
  check_text_size(times);
  check_text_size(times * text.size());
  std::string result;
  result.reserve(times * text.size());
  for (; times > 0; --times) result += text;
  return result;
}

// size bytes of the first character of fill; a blank makes up for half a character.
std::string filling(Count size, std::optional<Text> fill) {
  const Text character = fill && !fill->empty() ? fill->substr(0, char_size(*fill, 0)) : " ";
  // For size 3 and a double-byte fill, 3 / 2 gives one character, and pad_right adds the blank for
  // the third byte.
  return pad_right(replicate(character, size / character.size()), size);
}

// What padl and padr pad. A number that is not finite has no digits to show.
std::string padded_text(const Value& value, Count width) {
  if (value.is_number()) finite(value.number());
  // The result must not be longer than width: padl and padr subtract its size from width in
  // unsigned arithmetic.
  return std::string(cut(value.display_text(), width));
}

std::string padl(const Value& value, Count width, std::optional<Text> fill) {
  const std::string text = padded_text(value, width);
  return filling(width - text.size(), fill) + text;
}

std::string padr(const Value& value, Count width, std::optional<Text> fill) {
  const std::string text = padded_text(value, width);
  return text + filling(width - text.size(), fill);
}

// The code of a double-byte character is 256 times its first byte plus its second.
int asc(Text text) {
  int code = 0;
  // Through unsigned char, bytes above 127 count as positive: 0xB0 0xA1 gives 176 * 256 + 161 =
  // 45217. An empty text gives 0.
  for (const char byte : text.substr(0, after_characters(text, 1)))
    code = code * 256 + static_cast<unsigned char>(byte);
  return code;
}

// The reverse of asc: codes up to 255 make one byte, larger ones two, so 45217 gives back 0xB0
// 0xA1.
std::string chr(int code) {
  if (code < 0 || code > 0xFFFF) throw bad_argument("chr");
  if (code <= 0xFF) return {static_cast<char>(code)};
  return {static_cast<char>(code / 256), static_cast<char>(code % 256)};
}

// A field's padding does not keep it from matching.
bool like(Text pattern, Text text) {
  // The second try keeps the blanks, for a wildcard that has to match a trailing one.
  return matches_wildcards(trim_right(pattern), trim_right(text)) || matches_wildcards(pattern, text);
}

void add_cutting(Registry& functions) {
  functions.add("left", [](Text text, Count size) { return text.substr(0, size); });
  functions.add("right", [](Text text, Count size) { return text.substr(text.size() - std::min(size, text.size())); });
  functions.add("leftc", [](Text text, Count size) { return substrc(text, 1, size); });
  functions.add("rightc", rightc);
  functions.add("substr", substr);
  functions.add("substrc", substrc);
  functions.add("alltrim", trim);
  functions.add("ltrim", trim_left);
  functions.add("rtrim", trim_right);
  functions.add("trim", trim_right);
}

void add_searching(Registry& functions) {
  functions.add("len", [](Text text) { return text.size(); });
  functions.add("lenc", char_count);
  functions.add("at",
                [](Text needle, Text text, std::optional<Count> nth) { return at(needle, text, nth.value_or(1)); });
  functions.add("rat",
                [](Text needle, Text text, std::optional<Count> nth) { return rat(needle, text, nth.value_or(1)); });
  functions.add("occurs", occurs);
  functions.add("like", like);
  functions.add("asc", asc);
}

void add_building(Registry& functions) {
  functions.add("upper", upper);
  functions.add("lower", lower);
  functions.add("stuff", stuff);
  functions.add("strtran", [](Text text, Text from, std::optional<Text> to, std::optional<Count> first,
                              std::optional<Count> count) {
    // The text's own length is enough as a default count, since occurrences of at least one byte
    // that do not overlap cannot be more.
    return strtran(text, from, to.value_or(""), first.value_or(1), count.value_or(text.size()));
  });
  functions.add("chrtran", chrtran);
  functions.add("replicate", replicate);
  functions.add("space", [](Count size) { return replicate(" ", size); });
  functions.add("padl", padl);
  functions.add("padr", padr);
  functions.add("chr", chr);
}

}  // namespace

void add_text_builtins(Registry& functions) {
  add_cutting(functions);
  add_searching(functions);
  add_building(functions);
}

}  // namespace quarn::language
