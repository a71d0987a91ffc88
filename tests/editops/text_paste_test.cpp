/*
 * Builds small tables, copies marked cells out of them as tab-separated text or supplies such text
 * by hand, and pastes it to see which cells, added rows, formulas and messages result. Test text
 * is UTF-8 and is converted to GBK on the way in and back on the way out, since field widths count
 * GBK bytes. A cut spans two calls: the copy keeps the block pending and a later paste of the same
 * text blanks it, so the order of calls within a test matters.
 */
#include "editops/clipboard/text_paste.h"

#include <gmock/gmock.h>

#include "editing_test.h"
#include "editops/clipboard/copying.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

using testing::ElementsAre;

TEST(ClipboardTextTest, TakesTheTextApart) {
  // Where CRLF occurs it ends the rows and a lone LF is dropped from its cell; without CRLF the LF
  // ends them. Enclosing quotes come off when the closing one ends the cell, and doubled quotes
  // inside stay doubled. Short rows are padded with empty cells, but a second cell first met in
  // the ninth row is lost.
  const std::pair<std::string, std::string> cases[] = {
      {"a\tb\r\nc\td\r\n", "a|b;c|d;"},
      {"a\tb\r\n\r\nc", "a|b;|;c|;"},
      {"a\nb\tc\r\n", "ab|c;"},
      {"a\tb\nc\td\n", "a|b;c|d;"},
      {"\"x\ny\"\tb\n\"say \"\"z\"\"\n!\"\n", "xy|b;say \"\"z\"\"!|;"},
      {"\"open\n5\"x\nb", "\"open;5\"x;b;"},
      {"a\t\"b\r\n\"\r\nc", "a|b;c|;"},
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\tlost", "1;2;3;4;5;6;7;8;9;"},
      {"\"\tb", "\"|b;"},
      {"", ";"},
  };
  for (const auto& [raw, expected] : cases) {
    const ClipboardText text(raw);
    std::string rows;
    for (std::size_t row = 0; row < text.row_count(); ++row) {
      const std::vector<std::string_view> cells = text.cells(row);
      // The semicolon after every row keeps empty rows countable: empty input gives ";", one row
      // of one empty cell.
      rows += join(std::vector<std::string>(cells.begin(), cells.end()), "|") + ";";
    }
    EXPECT_EQ(rows, expected) << raw;
  }
}

class TextPasteTest : public EditingTest {
 protected:
  static void paste(Document& document, Row row, std::size_t column, std::string_view text) {
    stand_on(document, row);
    paste_text(document, ClipboardText(to_gbk(text)), column);
  }
  static std::string copy(Document& document, CopyKind kind = CopyKind::Copy) {
    return to_utf8(copy_marks(document, kind));
  }
};

TEST_F(TextPasteTest, CopiesWhatIsMarkedAndShown) {
  Document& list = open("名 C(6), 额 N(6,2), 日 D, 注 M", {" 甲|1.5|2024.03.05|上\r\n下", "乙|2", "丙|3"});
  list.set_order({2, 1, 0});
  filter_out(list, {1});
  markcolumn(list, 0);
  markcolumn(list, 1);
  EXPECT_EQ(copy(list), "名\t额\r\n丙\t3.00\r\n 甲\t1.50\r\n");
  list.column(1).hidden = true;
  // Position 1 counts among the shown rows, here record 0. Marked rows are copied without headings
  // or hidden columns, and the CRLF inside the memo becomes LF so that it cannot pass for the end
  // of a row.
  mark_rows(list, {1});
  EXPECT_EQ(copy(list), " 甲\t2024.03.05\t上\n下\r\n");
}

TEST_F(TextPasteTest, ConvertsCellsAndKeepsWhatDoesNotFitWithOneMessage) {
  Document& list = open("名 C(3), 隐 C(1), 额 N(7,2), 日 D, 是 L",
                        {"x|h|9|2020.01.01|F", "y|h|9|2020.01.01|T", "z|h|8|2020.01.02|T"});
  list.column(1).hidden = true;
  // The three misfits are 123456, which needs nine places in N(7,2), 昨天 and 1e. Cutting 甲乙 to the
  // three bytes of C(3) is not counted, nor is the surplus column. Empty cells do blank their
  // targets, even the one padded onto the short second row.
  paste(list, 0, 0, "甲乙\t1,200.5\t2024/3/5\tTRUE\textra\nb\t123456\t昨天\nc\t1e\t\t\n");
  EXPECT_EQ(shown(list), "甲|h|1200.50|2024.03.05|T; b|h|9.00|2020.01.01|F; c|h|8.00||F");
  EXPECT_THAT(host.messages, ElementsAre("注意:有3个单元格因长度不够或类型不符未能粘贴,首先是第2行“额”"));
  EXPECT_TRUE(list.datachanged());
}

TEST_F(TextPasteTest, AddsRowsAndRunsTheirFormulas) {
  Document& list =
      open("A N(3), B N(3), C C(2)", {"1|0|", "2|0|", "3|0|"},
           {.efx = {formula(FormulaTrigger::CurrentRecord, "B=A*2"), formula(FormulaTrigger::AddRecord, "C='新'")}});
  filter_out(list, {2});
  paste(list, 1, 0, "10\r\n20\r\n30");
  // The record filtered out is skipped, not overwritten, so 20 and 30 become new records. The
  // AddRecord formula marks those two alone, while B is computed for the existing record as well.
  EXPECT_EQ(held(list), "1|0|; 10|20|; 3|0|; 20|40|新; 30|60|新");
}

TEST_F(TextPasteTest, AddsNoRowsWhereTheViewMayNotGrow) {
  Document& elements = open_elements("staff.ry", {"张三|1|100"});
  Document& locked = open("A C(4), B C(4)", {"a|b"});
  locked.accessory.options.set(EditOption::NoNewRows);
  Document& duplicates = open("A C(4), B C(4)", {"a|b"});
  duplicates.set_filter({.form = FilterForm::Duplicates, .grouping = Rows{0}});
  for (Document* document : {&elements, &locked, &duplicates}) {
    // One row is shown in each document, so the 8 would need a second one and is dropped.
    paste(*document, 0, 1, "7\n8\n");
    EXPECT_THAT(cells_of(document->table(), to_utf8(document->column(1).name)), ElementsAre("7"));
  }
}

TEST_F(TextPasteTest, ACutBlockIsBlankedOnlyWhenItsOwnTextIsPasted) {
  Document& list = open("A C(2)", {"a", "b", "c", "d"}, {.expofduplicatewheninput = "A"});
  Document& other = open("A C(2)", {"b", "z"}, {.expofduplicatewheninput = "A"});
  mark_block(list, 0, 0, 1, 0);
  const std::string text = copy(list, CopyKind::Cut);
  // Writing a and b from row 1 on would repeat the b in row 0. The refused paste leaves the cut
  // pending, so the same text can still be moved below.
  paste(other, 1, 0, text);
  EXPECT_THAT(host.messages, ElementsAre("发现被复制数据中字段[A]有值b重复,不可操作"));
  EXPECT_EQ(shown(list), "a; b; c; d");

  // Source rows 0 and 1 overlap target rows 1 and 2. Row 0 alone is blanked, because row 1 already
  // holds a pasted value, and the cut values do not count as duplicates of themselves.
  paste(list, 1, 0, text);
  EXPECT_EQ(shown(list), "; a; b; d");
  EXPECT_EQ(marked_shown_records(list), (Rows{1, 2}));

  copy(list, CopyKind::Cut);
  paste(other, 0, 0, "x\ny");
  EXPECT_EQ(shown(list), "; a; b; d");
  EXPECT_EQ(shown(other), "x; y");
}

TEST_F(TextPasteTest, ACutLeavesTheValuesThatFindNoPlaceWhereTheyArePasted) {
  Document& list = open("A N(8), C N(1)", {"12345|1", "2|2", "3|3"});
  Document& other = open("B N(5,1)", {"7.0"});
  mark_block(list, 0, 0, 2, 1);
  host.answers = {Answer::Yes};
  // 12345.0 is too wide for N(5,1) and the second cut column has no column to go to, so those
  // values stay in the source; blanking them would lose them.
  paste(other, 0, 0, copy(list, CopyKind::Cut));
  EXPECT_EQ(shown(other), "7.0; 2.0; 3.0");
  EXPECT_THAT(host.messages, ElementsAre("注意:有1个单元格因长度不够或类型不符未能粘贴,首先是第1行“B”"));
  EXPECT_EQ(shown(list), "12345|1; 0|2; 0|3");
}

TEST_F(TextPasteTest, RowsAddedOutsideTheRelationEndTheLinkToTheMaster) {
  Document& master = open("A C(2)", {"a"});
  Document& child = open("A C(2)", {"a"});
  child.master = MasterLink{&master};
  paste(child, 0, 0, "x\ny");
  EXPECT_FALSE(child.master);
  EXPECT_THAT(host.messages, ElementsAre("无源粘贴信息因增加了记录，原关联状态失效"));
}

// A paste into the current cell is an entry like a typed one: it is checked, even as a 0, and its formulas run.
TEST_F(TextPasteTest, APasteIntoTheCurrentCellIsCheckedAndComputedAsTyped) {
  Accessory settings{.efx = {formula(FormulaTrigger::CurrentRecord, "B=A+1")},
                     .econdix = {{.condition = "A<1", .refuse_input = true}}};
  settings.options.set(EditOption::NoDeletingRows);
  Document& table = open("A N(2), B N(2)", {"1|2", "2|3"}, settings);
  move(table, 0, "A");
  paste_into_current_cell(table, "7");
  EXPECT_TRUE(move(table, 1, "A"));
  EXPECT_EQ(shown(table), "7|8; 2|3");
  // The current cell is now in row 1. Leaving the cell is what triggers the check, so the refusal
  // shows as a move that returns false.
  paste_into_current_cell(table, "0");
  EXPECT_FALSE(move(table, 0, "A"));
  EXPECT_THAT(host.messages, ElementsAre(testing::StartsWith("检测到条件:")));
}

}  // namespace
}  // namespace quarn
