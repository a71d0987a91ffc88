// What is known of each double-byte GBK character. The build generates the tables with tools/character_tables.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quarn {

// The double-byte codes are numbered in order as pairs: lead bytes 81-FE, second bytes 40-FE without 7F.
inline constexpr std::size_t kPairsPerLead = 190;
inline constexpr std::size_t kPairCount = 126 * kPairsPerLead;

constexpr std::size_t pair_number(unsigned char lead, unsigned char trail) {
  return (lead - 0x81) * kPairsPerLead + trail - (trail < 0x7F ? 0x40 : 0x41);
}

constexpr unsigned pair_code(std::size_t pair) {
  const unsigned lead = 0x81 + pair / kPairsPerLead;
  const unsigned trail = 0x40 + pair % kPairsPerLead;
  return lead << 8 | (trail < 0x7F ? trail : trail + 1);
}

extern const char16_t kUnicodeOfPair[kPairCount];
// 0 for a character without a double-byte code.
extern const std::uint16_t kCodeOfUnicode[0x10000];
// The codes, dealt out anew in pinyin order. As each key is a valid code, no invalid text shares a valid one's key.
extern const std::uint16_t kPinyinKeyOfPair[kPairCount];
// These two hold 0 for symbols.
extern const std::uint16_t kStrokeRankOfPair[kPairCount];
extern const char kInitialOfPair[kPairCount];

}  // namespace quarn
