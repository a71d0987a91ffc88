/*
 * Checks text functions that work on GBK bytes but must treat a two-byte character as a unit. Much
 * of the data is chosen so that the second byte of a character equals an ASCII letter or sign, or
 * so that two neighbours contain the bytes of a third character.
 */
#include "platform/text/chars.h"

#include <gmock/gmock.h>

#include "platform/text/gbk.h"

namespace quarn {
namespace {

using testing::ElementsAre;

TEST(Chars, SearchNeverMatchesPartOfACharacter) {
  const std::string text = "誠\\乕[東|"_gbk;
  // The second byte of 誠 is itself a backslash, so a plain byte search would answer 1.
  EXPECT_EQ(find_text(text, "\\"), 2U);
  EXPECT_EQ(find_any(text, "[|"), 5U);
  EXPECT_EQ(find_last_any("[乕"_gbk, "["), 0U);
  EXPECT_EQ(find_last_text("|a|東"_gbk, "|"), 2U);
  // The last byte of 科 and the first of 长 together make 瞥.
  EXPECT_FALSE(contains("科长"_gbk, "瞥"_gbk));
  EXPECT_FALSE(contains("科长"_gbk, "瞥"_gbk, Case::Ignore));
  EXPECT_FALSE(ends_with("誠"_gbk, "\\"));
  EXPECT_FALSE(begins_with("中"_gbk, "\xD6"));
  EXPECT_EQ(count_occurrences("東|aaa|"_gbk, "|"), 2U);
  EXPECT_EQ(replace_all("東|x|"_gbk, "|X", "-", Case::Ignore), "東-|"_gbk);
  EXPECT_THAT(split("東||a"_gbk, "|"), ElementsAre("東"_gbk, "", "a"));
  EXPECT_EQ(find_text("abc", ""), kNotFound);
}

TEST(Chars, CaseLeavesSecondBytesAlone) {
  EXPECT_EQ(upper("a\x81\x61"), "A\x81\x61");
  EXPECT_EQ(lower("A\x81\x41"), "a\x81\x41");
  EXPECT_TRUE(equal_ignoring_case("Ab中"_gbk, "aB中"_gbk));
  EXPECT_FALSE(equal_ignoring_case("\x81\x41", "\x81\x61"));
}

TEST(Chars, CutsKeepCharactersWhole) {
  // Widths count bytes. Four would end inside 文, so the result is shorter than asked; padding
  // fills such a gap with a blank.
  EXPECT_EQ(cut("a中文"_gbk, 4), "a中"_gbk);
  EXPECT_EQ(cut_from_end("a中文"_gbk, 3), "文"_gbk);
  EXPECT_EQ(pad_right("中文"_gbk, 3), "中 "_gbk);
  EXPECT_EQ(pad_left("中文"_gbk, 3, '0'), "0中"_gbk);
  // A lead byte without a valid second byte stands as a character of its own.
  EXPECT_THAT(characters("\xD6 \xD6\xD0\xD6"), ElementsAre("\xD6", " ", "\xD6\xD0", "\xD6"));
}

TEST(Chars, LinesEndInAnyOfThreeWays) {
  EXPECT_THAT(split_lines("a\r\n\nb\rc\r\n"), ElementsAre("a", "", "b", "c"));
  EXPECT_EQ(with_crlf("\na\r\nb\n"), "\r\na\r\nb\r\n");
}

TEST(Chars, WildcardsMatchWholeCharactersWithoutBlowingUp) {
  EXPECT_TRUE(matches_wildcards("?长*"_gbk, "科长"_gbk));
  EXPECT_FALSE(matches_wildcards("*瞥*"_gbk, "科长"_gbk));
  EXPECT_TRUE(matches_wildcards("*.DBF", "a.b.dbf", Case::Ignore));
  EXPECT_FALSE(matches_wildcards("*.DBF", "a.dbf"));
  EXPECT_FALSE(matches_wildcards("a?", "a"));
  // Trying every way to share out the letters among the stars would practically never end.
  EXPECT_FALSE(matches_wildcards("*a*a*a*a*a*a*a*a*a*a*a*a*b", std::string(5000, 'a')));
}

}  // namespace
}  // namespace quarn
