/*
 * Checks the search for a text in a file of any content, in GBK and in two-byte wide form,
 * ignoring the case of Latin letters. searchcharinfile returns one excerpt or a failure number,
 * and search_char_all lists the excerpts for several words.
 */
#include "core/files/file_search.h"

#include "support/core/core_test.h"

namespace quarn {
namespace {

using namespace std::string_literals;
using FileSearchTest = CoreTest;

// Each character takes two bytes, low byte first. The literal is split because A would otherwise
// be read as another hex digit of \x8D.
const std::string kWideText =
    "\xE5\x5D\x44\x8D"
    "A\0b\0"s;  // 工资Ab

TEST_F(FileSearchTest, FindsATextAtEveryOffsetAroundABlockBoundary) {
  // The offsets run from 65,528 to 65,545, so the six bytes searched for lie before, across and
  // behind 65,536. At odd offsets the last filler byte looks like the first half of a character,
  // so a match must not depend on pairing from the start.
  for (std::size_t offset = 65'528; offset < 65'546; ++offset) {
    const Path file = write_data_file("a", std::string(offset, '\xB0') + "工资Ab\r\n.."_gbk);
    EXPECT_EQ(searchcharinfile(context, "工资aB"_gbk, file), "工资Ab .."_gbk) << offset;
  }
}

TEST_F(FileSearchTest, OnlyLatinLettersHaveACase) {
  // The bytes 0x61 and 0x41 are second halves of two different characters here; folding their case
  // would wrongly match the first.
  const Path file = write_data_file("a", "\x81\x61 \x81\x41!");
  EXPECT_EQ(searchcharinfile(context, "\x81\x41", file), "\x81\x41!");
}

TEST_F(FileSearchTest, TheWideFormWinsAndFailuresHaveTheirNumbers) {
  write_data_file("a", "工资 plain "_gbk + kWideText);
  EXPECT_EQ(eval("searchcharinfile('工资', '../data/a')"), "工资Ab");
  EXPECT_EQ(eval("searchcharinfile('津贴', '../data/a')"), "0");
  EXPECT_EQ(eval("searchcharinfile('工资', '../data/b')"), "-1");
}

TEST_F(FileSearchTest, ListsEachOccurrenceThatNoEarlierExcerptShows) {
  // Zero bytes end an excerpt. AB2 already shows in the first excerpt and is not listed again, and
  // numbering restarts for the wide form and for the next word.
  const std::string gap(300, '\0');
  const Path file = write_data_file("a", "ab1 AB2" + gap + "ab3" + gap + kWideText + gap + "cd");
  EXPECT_EQ(search_char_all(context, "ab  CD", file),
            "[1]ab1 AB2....\r\n\r\n[2]ab3....\r\n\r\n[1]Ab....\r\n\r\n[1]cd....\r\n\r\n");
}

}  // namespace
}  // namespace quarn
