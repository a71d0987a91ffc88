/*
 * Checks the ordering of GBK text by pinyin, the sort keys that stand for that ordering, and the
 * lookup of initials and strokes.
 */
#include "platform/text/collation.h"

#include <gmock/gmock.h>

#include <random>

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

TEST(Collation, PinyinOrdersAsciiThenSymbolsThenReadings) {
  const std::vector<std::string_view> ordered = characters("9Za，Ａ啊東李鑫张"_gbk);
  for (std::size_t i = 1; i < ordered.size(); ++i) {
    EXPECT_LT(compare_text(ordered[i - 1], ordered[i], Collation::Pinyin), 0) << i;
  }
  // By bytes 鑫 comes after 张, the reverse of the list above, which shows that the two collations
  // differ.
  EXPECT_GT(compare_text("鑫"_gbk, "张"_gbk, Collation::Bytes), 0);
  EXPECT_EQ(compare_text("a", "a  ", Collation::Pinyin), 0);
  // The shorter text compares as if filled with blanks, and a tab sorts before a blank.
  EXPECT_GT(compare_text("a", "a\t", Collation::Pinyin), 0);
}

TEST(Collation, SortKeysAgreeWithComparisonAlsoForInvalidText) {
  // A fixed seed gives the same texts in each run, so a failure can be repeated.
  std::mt19937 random(1);
  const auto random_text = [&] {
    std::string text(random() % 5, ' ');
    for (char& byte : text) byte = "\t A\x81\xD6\xF6\xFF"[random() % 7];
    return text;
  };
  const auto key = [](const std::string& text) {
    // The random texts have at most four bytes, so padding to four cuts nothing off.
    std::string written(4, ' ');
    write_sort_key(pad_right(text, 4), Collation::Pinyin, written.data());
    return written;
  };
  for (int i = 0; i < 20'000; ++i) {
    const std::string a = random_text();
    const std::string b = random_text();
    // Comparing with 0 turns the number into an ordering, so only its sign has to agree with the
    // keys.
    ASSERT_EQ(compare_text(a, b, Collation::Pinyin) <=> 0, key(a) <=> key(b));
    ASSERT_EQ(key(a) == key(b), trim_right(a) == trim_right(b));
  }
}

TEST(Collation, KnowsInitialsAndStrokes) {
  EXPECT_EQ(pinyin_initial("张"_gbk), 'z');
  EXPECT_EQ(pinyin_initial("啊"_gbk), 'a');
  EXPECT_EQ(pinyin_initial("，"_gbk), 0);
  EXPECT_LT(stroke_key("丁"_gbk), stroke_key("王"_gbk));
  EXPECT_LT(stroke_key("王"_gbk), stroke_key("鑫"_gbk));
  EXPECT_EQ(stroke_key("a"), "");
}

}  // namespace
}  // namespace quarn
