/*
 * Checks the conversion between UTF-8 and GBK in both directions, including single characters, the
 * whole range of pairs and input that has no equivalent.
 */
#include "platform/text/gbk.h"

#include <gmock/gmock.h>

#include "platform/text/character_tables.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

TEST(Gbk, ConvertsBothWays) {
  // The euro sign is the single byte \x80 here, not a pair.
  EXPECT_EQ("a中€é"_gbk, "a\xD6\xD0\x80\xA8\xA6");
  EXPECT_EQ(to_utf8("a\xD6\xD0\x80\xA8\xA6"), "a中€é");
}

TEST(Gbk, EveryPairSurvivesTheRoundTrip) {
  std::string all;
  for (std::size_t pair = 0; pair < kPairCount; ++pair) {
    all += {static_cast<char>(pair_code(pair) >> 8), static_cast<char>(pair_code(pair))};
  }
  EXPECT_TRUE(try_to_gbk(to_utf8(all)) == all);
}

TEST(Gbk, RefusesWhatItCannotHold) {
  for (const char* text : {"😀", "한", "\xE4\xB8", "\xC0\xAF", "\x80", "\xE4zz", "\uFFFD"}) {
    EXPECT_EQ(try_to_gbk(text), std::nullopt) << text;
  }
  EXPECT_THROW(to_gbk("한"), Error);
  // A stray lead byte is replaced alone; the blank after it survives.
  EXPECT_EQ(to_utf8("\xD6 \xFF\xD6"), "\uFFFD \uFFFD\uFFFD");
}

}  // namespace
}  // namespace quarn
