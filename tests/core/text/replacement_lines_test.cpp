/*
 * Checks the {old}=>{new} lines, which are applied to a text or to a table column while the object
 * adds up its counts over successive calls.
 */
#include "core/text/replacement_lines.h"

#include <gmock/gmock.h>

#include "platform/text/gbk.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

TEST(ReplacementLines, CountOccurrencesInTextsAndRecordsInTables) {
  // The first and last lines are no complete pair and come back unchanged. The pair's number gives
  // way to its total: 2 occurrences in the text plus 1 record in the table.
  ReplacementLines lines("note\r\n1. {a}=>{b} \r\n{x}=>{");
  std::string text = "a+a+x";
  EXPECT_EQ(lines.change_filename_dragdrop(text), 2);
  EXPECT_EQ(lines.change_filename_dragdrop(text), 0);
  EXPECT_EQ(text, "b+b+x");

  Table table = make_table("F C(3)", {"aa", "c", "*a"});
  EXPECT_EQ(lines.change_filename_dragdrop(table, 0, table.undeleted_rows()), 1);
  EXPECT_EQ(text_of(table), "bb; c; *a");
  EXPECT_EQ(to_utf8(lines.text()), "note\r\n已替换完成3次{a}=>{b} \r\n{x}=>{\r\n");
}

TEST(ReplacementLines, NeverCutAValue) {
  ReplacementLines lines("{a}=>{bb}");
  // The value ax grows to bbx and just fits three characters; axy would need four, so it stays
  // whole and is counted as too long.
  Table table = make_table("F C(3)", {"ax", "axy"});
  EXPECT_EQ(lines.change_filename_dragdrop(table, 0, table.all_rows()), 1);
  EXPECT_EQ(text_of(table), "bbx; axy");
  EXPECT_EQ(lines.too_long(), 1);
}

TEST(ReplacementLines, StopATextFromGrowingWithoutEnd) {
  // One a becomes 1024, then 1024 * 1024 = 2^20; the third line would pass that limit and is
  // refused.
  const std::string line = "{a}=>{" + std::string(1024, 'a') + "}\r\n";
  ReplacementLines lines(line + line + line);
  std::string text = "a";
  EXPECT_EQ(lines.change_filename_dragdrop(text), 1 + 1024);
  EXPECT_EQ(text.size(), std::size_t{1} << 20);
  EXPECT_EQ(lines.too_long(), 1);

  Table table = make_table("M M", {"a"});
  EXPECT_EQ(lines.change_filename_dragdrop(table, 0, table.all_rows()), 2);
  EXPECT_EQ(table.column(0).value(0).text().size(), std::size_t{1} << 20);
  EXPECT_EQ(lines.too_long(), 2);
}

}  // namespace
}  // namespace quarn
