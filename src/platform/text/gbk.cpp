/*
 * Converts text one character at a time, with a Unicode code point as the link between the two
 * encodings. Towards GBK, take_character decodes and gbk_code looks up the code; the way back goes
 * through unicode_character and append_utf8. Towards GBK one bad character fails the whole text,
 * while towards UTF-8 it is replaced and the rest goes on.
 */
#include "platform/text/gbk.h"

#include <bit>

#include "platform/text/character_tables.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEuro = 0x20AC;
constexpr unsigned kEuroCode = 0x80;

// Takes the first character off utf8. Nothing for an invalid one, or one of four bytes, of which GBK has none.
std::optional<char32_t> take_character(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  if (lead < 0x80) {
    utf8.remove_prefix(1);
    return lead;
  }
  // The leading one bits of the first byte give the length: 0xE5 is 11100101, so three bytes. A
  // stray continuation byte has a single one and is refused below.
  const std::size_t size = std::countl_one(lead);
  if (size < 2 || size > 3 || size > utf8.size()) return std::nullopt;
  char32_t character = lead & (0x7F >> size);
  for (const char byte : utf8.substr(1, size - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3F);
  }
  const bool overlong = character < (size == 2 ? 0x80U : 0x800U);
  if (overlong) return std::nullopt;
  // Bytes are taken off only after all checks, so a refused character leaves utf8 as it was.
  utf8.remove_prefix(size);
  return character;
}

void append_utf8(std::string& out, char32_t character) {
  if (character < 0x80) {
    out += static_cast<char>(character);
    return;
  }
  if (character < 0x800) {
    out += static_cast<char>(0xC0 | character >> 6);
  } else {
    out += static_cast<char>(0xE0 | character >> 12);
    out += static_cast<char>(0x80 | (character >> 6 & 0x3F));
  }
  out += static_cast<char>(0x80 | (character & 0x3F));
}

}  // namespace

std::optional<unsigned> gbk_code(char32_t character) {
  if (character < 0x80) return character;
  if (character == kEuro) return kEuroCode;
  // The range check must come before the lookup. A 0 in the table marks a character without a
  // code.
  if (character > 0xFFFF || kCodeOfUnicode[character] == 0) return std::nullopt;
  return kCodeOfUnicode[character];
}

char32_t unicode_character(unsigned gbk_code) {
  if (gbk_code < 0x80) return gbk_code;
  if (gbk_code == kEuroCode) return kEuro;
  const char bytes[] = {static_cast<char>(gbk_code >> 8), static_cast<char>(gbk_code)};
  // A single byte above 0x80 arrives here with a zero first byte, which starts no pair, and so
  // gives U+FFFD.
  if (gbk_code > 0xFFFF || char_size({bytes, 2}, 0) != 2) return kReplacement;
  return kUnicodeOfPair[pair_number(bytes[0], bytes[1])];
}

std::optional<std::string> try_to_gbk(std::string_view utf8) {
  std::string gbk;
  // No character takes more bytes in GBK than in UTF-8, so this is enough.
  gbk.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::optional<char32_t> character = take_character(utf8);
    const std::optional<unsigned> code = character ? gbk_code(*character) : std::nullopt;
    if (!code) return std::nullopt;
    if (*code > 0xFF) gbk += static_cast<char>(*code >> 8);
    gbk += static_cast<char>(*code);
  }
  return gbk;
}

std::string to_gbk(std::string_view utf8) {
  if (std::optional<std::string> gbk = try_to_gbk(utf8)) return std::move(*gbk);
  // The message itself passes through to_gbk when first used, so it may hold only characters that
  // GBK has.
  throw Error(ErrorCode::NotGbk, "文本中含有GBK字符集以外的字符"_gbk);
}

std::string to_utf8(std::string_view gbk) {
  std::string utf8;
  utf8.reserve(gbk.size() + gbk.size() / 2);
  for (std::size_t at = 0; at < gbk.size(); ++at) {
    unsigned code = static_cast<unsigned char>(gbk[at]);
    if (char_size(gbk, at) == 2) code = code << 8 | static_cast<unsigned char>(gbk[++at]);
    append_utf8(utf8, unicode_character(code));
  }
  return utf8;
}

}  // namespace quarn
