/*
 * Tests when the formulas kept with a table run, in what order, and what the user is told when one
 * fails. Typing and moving set off the formulas by their triggers, while compute runs a list of
 * items directly over one row or the whole view. The outcome is read from shown, which lists the
 * visible rows in their order on screen, and from the host's messages.
 */
#include "editor/formulas/auto_formulas.h"
#include "editor/formulas/view_evaluation.h"
#include "editor/input/cell_moves.h"
#include "editor/input/protection.h"
#include "support/editor/editor_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum FormulaTrigger;

using FormulasTest = EditorTest;

TEST_F(FormulasTest, EachTriggerModeRunsAtItsOwnMoment) {
  Document& table = open(
      "A N(3), M1 N(3), M2 N(3), M3 N(3), M4 N(3), M5 N(3), M6 N(3)", {"1", "2"},
      {.efx = {formula(Manual, "M1=A"), formula(CurrentRecord, "M2=A"), formula(CurrentRecordIf, "M3=A"),
               formula(EnterRecord, "M4=M4+1"), formula(AddRecord, "M5=____记录号"), formula(AllRecords, "M6=A*10")}});
  // Typing 5 fills M2 and M3 in this row and M6 in both rows, 50 and 20. M4 waits until a row is
  // entered and M5 until one is added; the manual M1 stays 0. Moving past the last row then adds
  // row 3, where M4 and M5 run.
  type(table, 0, "A", "5");
  EXPECT_EQ(shown(table), "5|0|5|5|0|0|50; 2|0|0|0|0|0|20");
  move(table, 1, "A");
  move(table, 2, "A");
  EXPECT_EQ(shown(table), "5|0|5|5|0|0|50; 2|0|0|0|1|0|20; 0|0|0|0|1|3|0");

  std::string read_only;
  // Of the six targets, those of CurrentRecordIf and EnterRecord, M3 and M4, are locked.
  for (std::size_t column = 1; column <= 6; ++column) read_only += column_is_read_only(table, column) ? "y" : "n";
  EXPECT_EQ(read_only, "nnyynn");
}

TEST_F(FormulasTest, ItemsRunInTheOrderOfTheirDependencies) {
  Accessory settings{.efx = {formula(CurrentRecord, "C=B+1,B=A*2")}};
  settings.options.set(EditOption::TraceFormulas);
  Document& table = open("A N(3), B N(3), C N(3)", {""}, settings);
  type(table, 0, "A", "4");
  EXPECT_EQ(shown(table), "4|8|9");
  EXPECT_EQ(host.log, "         2:B=A*2\r\n         1:C=B+1\r\n");

  // Typing into B, itself a target, leaves C at 9. That sets up the next step: without recursion
  // the items run as listed, so C=1+1=2 is computed before B=5*2=10.
  type(table, 0, "B", "1");
  EXPECT_EQ(shown(table), "4|1|9");
  table.accessory.options.set(EditOption::NoFormulaRecursion);
  type(table, 0, "A", "5");
  EXPECT_EQ(shown(table), "5|10|2");
}

TEST_F(FormulasTest, ACycleEnds) {
  Document& table = open("A N(3), B N(3)", {"1|2"}, {.efx = {formula(CurrentRecord, "A=B+1,B=A+1")}});
  // A is computed once from the old B, 2+1=3, in place of the typed 7. B stays 2 and is not
  // computed from the new A, which would go round again.
  type(table, 0, "A", "7");
  EXPECT_EQ(shown(table), "3|2");
}

TEST_F(FormulasTest, TheQuickRoadAndTheGeneralOneAgreeInASortedFilteredView) {
  Document& table = open("A N(3), Q N(3), G N(3), S N(3)", {"1", "2", "3", "4"});
  table.set_order({3, 2, 1, 0});
  table.set_filter({FilterForm::Condition, RowSet(Rows{2})});
  const std::string items = "Q=A*10+____记录号,G=A*10+recno(),S=<<记录集.__当前编缉数据表所有可见记录>>.A"_gbk;
  // Row 1 on view is the record with A=2, so all roads give 22 or 2. In the full run A=1 stands
  // third and gives 13, while the hidden A=3 is left alone. Both ____记录号 and recno() count rows as
  // shown.
  EXPECT_TRUE(compute(table, items, "", RowSpan::one(1)));
  EXPECT_EQ(shown(table), "4|0|0|0; 2|22|22|2; 1|0|0|0");
  EXPECT_TRUE(compute(table, items));
  EXPECT_EQ(text_of(table.table()), "1|13|13|1; 2|22|22|2; 3|0|0|0; 4|41|41|4");
  EXPECT_EQ(records_meeting(table, "____记录号=1"_gbk), Rows{3});
}

// The table has as many fields as allowed, so the row number cannot travel in an extra column. In
// reversed order the stored row 0 is shown third and matches r3, and stored row 2 is first and
// matches r1.
TEST_F(FormulasTest, RowNumbersReachTemplatesInAFullTable) {
  std::string structure = "K C(3)";
  for (int field = 1; field < kMaxFields; ++field) structure += ", N" + std::to_string(field) + " N(1)";
  Document& table = open(structure, {"r3", "x", "r1"});
  table.set_order({2, 1, 0});
  EXPECT_EQ(records_meeting(table, "k=\"r{{alltrim(str(____记录号))}}\""_gbk), (Rows{0, 2}));
  EXPECT_EQ(host.messages, std::vector<std::string>{});
}

TEST_F(FormulasTest, OnlyAnItemThatCannotBeComputedEndsTheList) {
  Document& table = open("A N(2), B N(2), C N(2)", {"1"});
  // On a single row, overflow and a type mismatch are reported and the list goes on to B=2; the
  // unknown name ends it, so C stays 0. Over the whole table, as below, the overflow of A=1000
  // ends the list too.
  EXPECT_FALSE(compute(table, "A=1000,A='x',B=2,B=nothing,C=3", "", RowSpan::one(0)));
  EXPECT_EQ(shown(table), "1|2|0");
  EXPECT_THAT(host.messages,
              testing::IsSupersetOf({"数据溢出或计算值丢失,请注意及时处理。",
                                     "公式:“A='x'”中发现左右两侧数据类型不一致，无法计算\n左边是:N 右边是:C",
                                     "B=nothing出错，未能处理"}));

  EXPECT_FALSE(compute(table, "B=4,A=1000,C=3"));
  EXPECT_EQ(shown(table), "1|4|0");
  EXPECT_EQ(host.messages.back(), "A=1000出错，未能处理");
}

// The row number goes into the formula before the engine sees it; a message shows the formula as written.
TEST_F(FormulasTest, AFailingFormulaIsToldAsWritten) {
  Document& table = open("A N(3), B N(3)", {"1", "2"}, {.efx = {formula(CurrentRecord, "B=A+____记录号+'x'")}});
  type(table, 1, "A", "5");
  EXPECT_THAT(host.messages, testing::Contains(testing::StartsWith("表达式[A+____记录号+'x']无法计算")));
}

TEST_F(FormulasTest, AnIifCellIsLockedWhileItsConditionHolds) {
  // When the condition is false, X is assigned to itself, so the cell can be free for typing; when
  // it holds, a typed value would be overwritten. The second item asks the same through a record
  // set.
  for (const char* item : {"X=IIF(Y>0,1,X)", "X=IIF(<<记录集.__当前编缉数据表所有可见记录>>.Y>0,1,X)"}) {
    Accessory settings{.efx = {formula(CurrentRecordIf, item)}};
    settings.options.set(EditOption::ReadOnlyInItalics);
    Document& table = open("Y N(1), X N(1)", {"1", "0"}, settings);
    move(table, 0, "X");
    EXPECT_TRUE(activetextisreadonlyornot(table)) << item;
    move(table, 1, "X");
    EXPECT_FALSE(activetextisreadonlyornot(table)) << item;
    EXPECT_TRUE(editdbfgriddynamicfont(table, {0, 1})) << item;
    type(table, 1, "Y", "5");
    move(table, 1, "X");
    EXPECT_TRUE(activetextisreadonlyornot(table)) << item;
  }
  EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(FormulasTest, AppendedRecordsSeeTheirFinalRowNumbers) {
  Document& table = open("A N(2), N N(2)", {"1", "2"}, {.efx = {formula(AddRecord, "N=____记录号")}});
  EXPECT_EQ(apprecordsautocompute(table, make_table("A N(1), Z C(1)", {"8", "9"}), 2), 2);
  EXPECT_EQ(apprecordsautocompute(table, make_table("A N(3)", {"100"}), 4), kNoRow);
  EXPECT_EQ(shown(table), "1|0; 2|0; 8|3; 9|4");
  EXPECT_THAT(host.messages, ElementsAre("数据溢出或计算值丢失,请注意及时处理。"));
}

}  // namespace
}  // namespace quarn
