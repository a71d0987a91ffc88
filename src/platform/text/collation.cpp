/*
 * Orders GBK text by looking up the key of each double-byte character in a table, while single
 * bytes stand for themselves. compare_text decides at the first difference, whereas write_sort_key
 * turns a whole text into a key of the same length. Both take their keys from the same table, as
 * otherwise sorted keys and direct comparisons would disagree.
 */
#include "platform/text/collation.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/text/character_tables.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

unsigned padded_byte(std::string_view text, std::size_t at) {
  return at < text.size() ? static_cast<unsigned char>(text[at]) : ' ';
}

// Two bytes of the sort key, from the character at text[at] on. They differ for different characters.
int pinyin_weight(std::string_view text, std::size_t at) {
  if (at < text.size() && char_size(text, at) == 2) return kPinyinKeyOfPair[pair_number(text[at], text[at + 1])];
  return padded_byte(text, at) << 8 | padded_byte(text, at + 1);
}

bool is_one_pair(std::string_view text) { return text.size() == 2 && char_size(text, 0) == 2; }

}  // namespace

int compare_text(std::string_view a, std::string_view b, Collation collation) {
  const std::size_t size = std::max(a.size(), b.size());
  std::size_t at = std::ranges::mismatch(a, b).in1 - a.begin();
  while (at < size && padded_byte(a, at) == padded_byte(b, at)) ++at;
  if (at == size) return 0;
  if (collation == Collation::Bytes) return padded_byte(a, at) < padded_byte(b, at) ? -1 : 1;
  // The differing byte may be the second of a pair, so the comparison goes back to the start of
  // the character. The smaller start counts because the same lead byte can begin a pair in one
  // text and stand alone in the other.
  const std::size_t start = std::min(char_start(a, at), char_start(b, at));
  return pinyin_weight(a, start) < pinyin_weight(b, start) ? -1 : 1;
}

void write_sort_key(std::string_view text, Collation collation, char* out) {
  if (collation == Collation::Bytes) {
    std::ranges::copy(text, out);
    return;
  }
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (char_size(text, at) == 1) {
      out[at] = text[at];
      continue;
    }
    const unsigned key = kPinyinKeyOfPair[pair_number(text[at], text[at + 1])];
    // High byte first, so that bytewise order is the order of the keys.
    out[at] = static_cast<char>(key >> 8);
    out[++at] = static_cast<char>(key);
  }
}

char pinyin_initial(std::string_view character) {
  return is_one_pair(character) ? kInitialOfPair[pair_number(character[0], character[1])] : '\0';
}

std::string stroke_key(std::string_view character) {
  const unsigned rank = is_one_pair(character) ? kStrokeRankOfPair[pair_number(character[0], character[1])] : 0;
  // Leading zeros make text order equal number order: 42 becomes "00042" and sorts before "00123".
  return rank == 0 ? std::string() : fmt::format("{:05}", rank);
}

}  // namespace quarn
