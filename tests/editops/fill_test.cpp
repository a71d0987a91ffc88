/*
 * Marks a column, a block or some rows of a small table, runs a fill, a text edit or a split on
 * them, and compares the cells that result. The marks choose the target, so they are set before
 * the operation, and a filter set in between shows what becomes of hidden rows. Results are read
 * through shown for the view, or through held where hidden rows count too. Questions and messages
 * pass through host, whose answers are queued before the call that asks.
 */
#include <gmock/gmock.h>

#include "editing_test.h"
#include "editops/fill/block_fill.h"
#include "editops/fill/column_split.h"
#include "editops/fill/column_text.h"
#include "support/table/error_code_of.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class FillTest : public EditingTest {};

TEST_F(FillTest, FillsAColumnFromItsHead) {
  struct Case {
    std::string field;
    std::vector<std::string> rows;
    FillKind kind;
    std::string expected;
  };
  // Increment counts on from the number inside the head text and keeps its zeros, so A-009号 leads
  // to A-010号; the number may grow where the field has room, as X99 does to X100 in C(4). The 18
  // digits are more than a double holds exactly. Negate works on each cell's own value, not on the
  // head.
  const Case cases[] = {
      {"A C(8)", {"A-009号", "", ""}, FillKind::Increment, "A-009号; A-010号; A-011号"},
      {"A C(4)", {"X99", ""}, FillKind::Increment, "X99; X100"},
      {"A C(18)", {"甲", "乙"}, FillKind::Blank, "; "},
      {"A C(18)", {"110101199001010019", ""}, FillKind::Increment, "110101199001010019; 110101199001010020"},
      {"A C(4)", {"甲", "乙"}, FillKind::Increment, "甲; 乙"},
      {"A D", {"2024.02.28", "", ""}, FillKind::Increment, "2024.02.28; 2024.02.29; 2024.03.01"},
      {"A N(4,1)", {"0.5", ""}, FillKind::Increment, "0.5; 1.5"},
      {"A N(4,1)", {"0.5", "-2", ""}, FillKind::Negate, "-0.5; 2.0; 0.0"},
      {"A C(4)", {"1", "2"}, FillKind::Negate, "1; 2"},
      {"A M", {"甲", "乙"}, FillKind::HeadValue, "甲; 甲"},
  };
  for (const Case& each : cases) {
    Document& list = open(each.field, each.rows);
    markcolumn(list, 0);
    clearcolumn(list, each.kind);
    EXPECT_EQ(shown(list), each.expected);
  }
}

TEST_F(FillTest, ACellThatCannotTakeItsValueKeepsItWithOneMessage) {
  struct Case {
    std::string structure;
    std::vector<std::string> rows;
    FillKind kind;
    std::string expected;
    std::string message;
  };
  // In the first case A would need 10 and 11 in N(1), and B 100 and 101 in N(2): four cells, the
  // first of them in row 3. In the last case only -999 is too wide for N(3).
  const Case cases[] = {
      {"A N(1), B N(2)", {"8|98", "0|0", "0|0", "0|0"}, FillKind::Increment, "8|98; 9|99; 0|0; 0|0",
       "注意:有4个单元格因长度不够或类型不符未能填充,首先是第3行“A”"},
      {"A N(1), B C(2)", {"1|98", "0|0", "0|0"}, FillKind::Increment, "1|98; 2|99; 3|0",
       "注意:有1个单元格因长度不够或类型不符未能填充,首先是第3行“B”"},
      {"A N(4,1), B N(3)", {"1.5|-99", "0|999", "0|5"}, FillKind::Negate, "-1.5|99; 0.0|999; 0.0|-5",
       "注意:有1个单元格因长度不够或类型不符未能填充,首先是第2行“B”"},
  };
  for (const Case& each : cases) {
    Document& list = open(each.structure, each.rows);
    // With nothing marked before, this marks both columns.
    pastecolumn(list, 0);
    host.messages.clear();
    host.answers = {Answer::Yes};
    clearcolumn(list, each.kind);
    EXPECT_EQ(shown(list), each.expected) << each.structure;
    EXPECT_THAT(host.messages, ElementsAre(each.message)) << each.structure;
  }
}

TEST_F(FillTest, ABlockIsFilledWithItsFormulasButNotItsComputedColumns) {
  Document& list = open("A N(2), B N(2)", {"1|0", "2|0", "3|0", "4|0", "5|0"},
                        {.efx = {formula(FormulaTrigger::CurrentRecordIf, "B=A*2")}});
  // With the 3 hidden, the view reads 5, 4, 2, 1 in A, so the block's rows 1 and 2 hold 4 and 2.
  // The head value 4 goes to both, and the formula makes B 8 in both, while the hidden 3 between
  // them is untouched.
  list.set_order({4, 3, 2, 1, 0});
  filter_out(list, {2});
  mark_block(list, 1, 0, 2, 1);
  // The declined fill must not report B either: the single message belongs to the second one.
  host.answers = {Answer::No, Answer::Yes};
  clearcolumn(list, FillKind::Blank);
  clearcolumn(list, FillKind::HeadValue);
  EXPECT_EQ(held(list), "5|0; 4|8; 3|0; 4|8; 1|0");
  EXPECT_EQ(host.questions.back(), "确定“头值填充”下列字段?\nA,B");
  EXPECT_THAT(host.messages, ElementsAre("B 只读属性，不可同值填充"));
}

TEST_F(FillTest, BlankingSparesHiddenRowsAndTheKeysOfElements) {
  Document& staff = open_elements("staff.ry", {"张三|1|100", "李四|2|200", "王五|3|300"});
  mark_rows(staff, {0, 1});
  // The second row is marked but hidden from here on, so it keeps its values. In the first, name
  // and pay are blanked while 编号, the key, stays.
  filter_out(staff, {1});
  clearmarkrow(staff);
  markcolumn(staff, 1);
  clearcolumn(staff, FillKind::Blank);
  EXPECT_EQ(held(staff), "|1|0; 李四|2|200; 王五|3|300");
  EXPECT_THAT(host.messages, ElementsAre("编号 只读属性，不可同值填充"));
}

TEST_F(FillTest, TextEditsTakeTheMarkedRowsOrElseTheView) {
  Document& list = open("A C(5)", {"ab", "a東b", "ab"});
  mark_rows(list, {2});
  align_column_right(list, 0);
  EXPECT_EQ(held(list), "ab; a東b;    ab");
  // The marked row is hidden now, so the edits fall back on the two rows in view.
  filter_out(list, {2});
  replace_in_column(list, 0, "|", "!");  // the second byte of 東
  replace_in_column(list, 0, "b", "c");
  // The range counts bytes: two cover the whole of ac, but in a東c the second is the first half of
  // 東, which is spared.
  overwrite_in_column(list, 0, 0, 2, "-");
  EXPECT_EQ(held(list), "-; -東c;    ab");
  filter_out(list, {});
  // The third row's mark outlived the filter, so that row alone is aligned.
  align_column_left(list, 0);
  EXPECT_EQ(held(list), "-; -東c; ab");
}

TEST_F(FillTest, SplitsAColumnIntoTwoNarrowOnes) {
  const auto split = [&](const auto& how) {
    Document& list = open("A C(12), A1 L", {"张三12, 3", "abc", "x, 乙"});
    filter_out(list, {2});
    how(list);
    return structure_of(list.table()) + ": " + held(list);
  };
  // A part's width is its longest text in bytes of GBK: 4 for 张三, 5 for the rest. A1 is taken, so
  // the new names begin at A2. The hidden third row gets blank parts.
  EXPECT_EQ(split([](Document& list) { split_column_by_script(list, 0); }),
            "A C(12), A2 C(4), A3 C(5), A1 L: 张三12, 3|张三|12, 3|F; abc|abc||F; x, 乙|||F");
  EXPECT_EQ(split([](Document& list) { split_column_after(list, 0, ", "); }),
            "A C(12), A2 C(7), A3 C(1), A1 L: 张三12, 3|张三12,|3|F; abc|abc||F; x, 乙|||F");
  // Byte 3 falls inside 三, so the cut moves in front of it; the width of 3 comes from abc.
  EXPECT_EQ(split([](Document& list) { split_column_at(list, 0, 3); }),
            "A C(12), A2 C(3), A3 C(7), A1 L: 张三12, 3|张|三12, 3|F; abc|abc||F; x, 乙|||F");
}

TEST_F(FillTest, RefusesASplitThatLeavesTooManyColumns) {
  Document& list = open("A C(2)", {"ab"});
  while (list.columns().size() < kMaxFields - 1) list.insert_column(1);
  // A split adds two columns and there is room for one, so it has to refuse before inserting
  // either.
  split_column_at(list, 0, 1);
  EXPECT_EQ(list.columns().size(), kMaxFields - 1);
  EXPECT_EQ(host.messages.size(), 1);
}

}  // namespace
}  // namespace quarn
