/*
 * Searches, cuts, pads and changes text by whole characters of one or two bytes, as char_size()
 * tells them apart. The second byte of a pair can equal an ASCII letter, so a plain byte search
 * would find characters that are not there. Most searches go through find_text(), which compares
 * with stands_at(). Positions and widths count bytes, and a position to search from must be the
 * start of a character; char_start() finds that start for any byte.
 */
#include "platform/text/chars.h"

#include <algorithm>

namespace quarn {
namespace {

char upper_letter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower_letter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <typename Change>
std::string with_single_bytes_changed(std::string_view text, Change change) {
  std::string changed(text);
  // The first byte of a pair is no letter and stays as it is; the second is stepped over, so 0x81
  // 0x61 does not become 0x81 0x41.
  for (std::size_t at = 0; at < text.size(); at += char_size(text, at)) changed[at] = change(text[at]);
  return changed;
}

// Whether the characters of text from at on begin with those of part.
bool stands_at(std::string_view text, std::size_t at, std::string_view part, Case letters) {
  // at must not lie beyond the end of text, or the unsigned difference would wrap.
  if (part.size() > text.size() - at) return false;
  for (std::size_t i = 0; i < part.size();) {
    const char found = text[at + i];
    if (found != part[i] && (letters == Case::Exact || upper_letter(found) != upper_letter(part[i]))) return false;
    const std::size_t size = char_size(part, i);
    // Second bytes are compared exactly even when case is ignored, since 0x41 and 0x61 there
    // belong to different characters. Equal sizes keep a lone first byte from matching half a
    // pair.
    if (size != char_size(text, at + i) || (size == 2 && text[at + i + 1] != part[i + 1])) return false;
    i += size;
  }
  return true;
}

std::size_t find_exact(std::string_view text, std::string_view needle, std::size_t from) {
  for (std::size_t found; (found = text.find(needle, from)) != kNotFound;) {
    const std::size_t start = from + char_start(text.substr(from), found - from);
    if (start == found && stands_at(text, found, needle, Case::Exact)) return found;
    // After a hit inside a pair the search goes on behind that pair: looking for A in 0x81 0x41
    // 0x41 hits byte 1 first, goes on from byte 2 and finds the real one there.
    from = start + char_size(text, start);
  }
  return kNotFound;
}

}  // namespace

std::size_t char_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += char_size(text, at)) ++count;
  return count;
}

// The bytes 41 81 81 41 show why both loops are needed: for position 3 the first goes back to 1,
// and the second steps over the pair to 3, a character of its own.
std::size_t char_start(std::string_view text, std::size_t at) {
  if (at >= text.size()) return at;
  // A byte that cannot lead a pair ends a character, so counting may begin after it.
  std::size_t start = at;
  while (start > 0 && static_cast<unsigned char>(text[start - 1]) > 0x80) --start;
  while (start + char_size(text, start) <= at) start += char_size(text, start);
  return start;
}

std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> all;
  for (std::size_t at = 0; at < text.size(); at += all.back().size())
    all.push_back(text.substr(at, char_size(text, at)));
  return all;
}

std::size_t find_text(std::string_view text, std::string_view needle, std::size_t from, Case letters) {
  // count_occurrences(), replace_all() and split() move on by the needle's size, so finding an
  // empty one would keep them in place forever.
  if (needle.empty()) return kNotFound;
  if (letters == Case::Exact) return find_exact(text, needle, from);
  for (std::size_t at = from; at < text.size(); at += char_size(text, at)) {
    if (stands_at(text, at, needle, letters)) return at;
  }
  return kNotFound;
}

std::size_t find_last_text(std::string_view text, std::string_view needle, Case letters) {
  std::size_t last = kNotFound;
  // Moving on by one character lets matches overlap: the last aa in aaa is at 1.
  for (std::size_t at = 0; (at = find_text(text, needle, at, letters)) != kNotFound; at += char_size(text, at)) {
    last = at;
  }
  return last;
}

std::size_t find_any(std::string_view text, std::string_view ascii, std::size_t from) {
  for (std::size_t at = from; at < text.size(); at += char_size(text, at)) {
    if (ascii.find(text[at]) != kNotFound) return at;
  }
  return kNotFound;
}

std::size_t find_last_any(std::string_view text, std::string_view ascii) {
  std::size_t last = kNotFound;
  for (std::size_t at = 0; (at = find_any(text, ascii, at)) != kNotFound; at += char_size(text, at)) last = at;
  return last;
}

bool contains(std::string_view text, std::string_view needle, Case letters) {
  return find_text(text, needle, 0, letters) != kNotFound;
}

std::size_t count_occurrences(std::string_view text, std::string_view needle, Case letters) {
  std::size_t count = 0;
  for (std::size_t at = 0; (at = find_text(text, needle, at, letters)) != kNotFound; at += needle.size()) ++count;
  return count;
}

bool begins_with(std::string_view text, std::string_view prefix, Case letters) {
  return stands_at(text, 0, prefix, letters);
}

bool ends_with(std::string_view text, std::string_view suffix, Case letters) {
  if (suffix.size() > text.size()) return false;
  const std::size_t at = text.size() - suffix.size();
  // The bytes may match although the suffix begins inside a pair, as A does at the end of 0x81
  // 0x41.
  return stands_at(text, at, suffix, letters) && char_start(text, at) == at;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && stands_at(a, 0, b, Case::Ignore);
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to, Case letters) {
  std::string replaced;
  std::size_t done = 0;
  // The search runs over the original text, so what was put in is not replaced again: a to aa
  // turns aba into aabaa.
  for (std::size_t at; (at = find_text(text, from, done, letters)) != kNotFound; done = at + from.size()) {
    replaced.append(text.substr(done, at - done)).append(to);
  }
  replaced.append(text.substr(done));
  return replaced;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  std::size_t done = 0;
  for (std::size_t at; (at = find_text(text, separator, done)) != kNotFound; done = at + separator.size()) {
    pieces.push_back(text.substr(done, at - done));
  }
  // The rest is always a piece, even when empty: a,,b split at commas gives three pieces, and an
  // empty text gives one.
  pieces.push_back(text.substr(done));
  return pieces;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  // A break ends a line instead of parting two, so a text that ends in one has no empty last line,
  // and an empty text has no lines.
  while (!text.empty()) {
    lines.push_back(text.substr(0, text.find_first_of(kCrLf)));
    text.remove_prefix(lines.back().size());
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

std::string join(std::span<const std::string> items, std::string_view separator) {
  std::string joined;
  for (const std::string& item : items) {
    if (&item != items.data()) joined += separator;
    joined += item;
  }
  return joined;
}

std::string with_crlf(std::string_view text) {
  std::string changed;
  changed.reserve(text.size());
  for (const char c : text) {
    // The test looks at the output so far, so an LF that already follows a CR gets no second one.
    if (c == '\n' && !changed.ends_with('\r')) changed += '\r';
    changed += c;
  }
  return changed;
}

bool is_blank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

std::string_view cut(std::string_view text, std::size_t width) { return text.substr(0, char_start(text, width)); }

std::string_view cut_from_end(std::string_view text, std::size_t width) {
  if (width >= text.size()) return text;
  const std::size_t at = text.size() - width;
  // When the cut falls inside a pair the whole pair goes, and the result is one byte shorter than
  // width.
  return text.substr(char_start(text, at) == at ? at : at + 1);
}

std::string pad_right(std::string_view text, std::size_t width, char fill) {
  // The result has exactly width bytes; where cut() drops a pair that fits only by half, fill
  // takes its place.
  std::string padded(width, fill);
  std::ranges::copy(cut(text, width), padded.begin());
  return padded;
}

std::string pad_left(std::string_view text, std::size_t width, char fill) {
  std::string padded(width, fill);
  std::ranges::copy_backward(cut(text, width), padded.end());
  return padded;
}

std::string upper(std::string_view text) { return with_single_bytes_changed(text, upper_letter); }
std::string lower(std::string_view text) { return with_single_bytes_changed(text, lower_letter); }

bool matches_wildcards(std::string_view pattern, std::string_view text, Case letters) {
  std::size_t in_pattern = 0;
  std::size_t in_text = 0;
  // Only the latest star ever has to take more: whatever an earlier one could take, it can take too.
  std::size_t after_star = kNotFound;
  std::size_t star_end = 0;
  while (in_text < text.size()) {
    const std::string_view wanted =
        in_pattern < pattern.size() ? pattern.substr(in_pattern, char_size(pattern, in_pattern)) : "";
    if (wanted == "*") {
      after_star = ++in_pattern;
      star_end = in_text;
    } else if (wanted == "?" || (!wanted.empty() && stands_at(text, in_text, wanted, letters))) {
      in_pattern += wanted.size();
      in_text += char_size(text, in_text);
    } else if (after_star != kNotFound) {
      // The star takes one more character and the pattern starts again behind it: for a*b and acbb
      // the star takes c, then cb, and the last b matches.
      star_end += char_size(text, star_end);
      in_text = star_end;
      in_pattern = after_star;
    } else {
      return false;
    }
  }
  // Only stars may be left over, as they can match nothing.
  return pattern.find_first_not_of('*', in_pattern) == kNotFound;
}

}  // namespace quarn
