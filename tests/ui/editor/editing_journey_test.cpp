/*
 * Drives whole editor sessions with keys, menus, the clipboard and dialogs, then compares the rows
 * shown or stored with text. Tables are given and read back as text, with | between fields and ;
 * between shown rows. A test first puts the current cell, the marks or the text selection in
 * place, because the next key or menu command acts on them. Boxes are met with expect_message() or
 * answer() at the point where they come up.
 */
#include <QApplication>
#include <QClipboard>

#include "support/journey/editor_journey.h"

namespace quarn {
namespace {

using testing::ElementsAre;

const std::string kRowMenu = "行(块)操作";
const std::string kColumnMenu = "列(块)操作";

class EditingJourney : public EditorJourney {
 protected:
  void SetUp() override { start(); }
  void choose_at(const GridHit& place, const MenuPath& path) {
    right_click_on(place);
    choose(path);
  }
  // The range is a start and a length in bytes, with two bytes to a Chinese character: {2, 2} in
  // 甲乙丙 selects 乙, and {2, 0} is a caret after the first character. The click comes first because
  // the selection is made in the text of the current cell.
  void select_in_cell(Row row, std::string_view field, ByteRange range) {
    click_on(cell(row, field));
    editor().grid().activetext().select(range);
  }
  static std::string clipboard() { return QApplication::clipboard()->text().toStdString(); }
  static void set_clipboard(const char* text) { QApplication::clipboard()->setText(text); }
};

TEST_F(EditingJourney, CopiedMarksHoldWhatHasJustBeenTyped) {
  open("A C(2), B N(2)", {"a|1"});
  press("Ctrl+Left");
  type("z");
  // The z is still in the cell box here, so the copy has to take it up first; the stored row alone
  // would give a and 1.
  press("Ctrl+C");
  EXPECT_EQ(clipboard(), "z\t1\r\n");
}

TEST_F(EditingJourney, TheSelectionInACellIsCutAndReplaced) {
  open("A C(8), B N(2)", {"甲乙丙|1", "丁|2"});
  select_in_cell(0, "A", {2, 2});
  press("Ctrl+X");
  EXPECT_EQ(clipboard(), "乙");
  EXPECT_EQ(cell_box_text(), "甲丙");

  set_clipboard("戊\n");
  select_in_cell(1, "A", {2, 0});
  choose_at(cell(1, "A"), {"无源粘贴"});
  EXPECT_EQ(shown(), "甲丙|1; 丁戊|2");
  EXPECT_EQ(cell_box_text(), "丁戊");

  // The quotes hold the inner line break in one cell, which then drops it, while the tab sends 3
  // on to B.
  set_clipboard("\"上\n下\"\t3\n");
  choose_at(cell(0, "A"), {"无源粘贴"});
  EXPECT_EQ(shown(), "上下|3; 丁戊|2");
}

TEST_F(EditingJourney, APastedValueThatDoesNotFitLeavesTheCellAsItWasWithOneMessage) {
  open("A N(5,1), B C(2), C D", {"1.5|x|2024.01.02", "2.5|y|2024.01.03"});
  // Of six values two are refused: 12345 needs 12345.0, which is wider than N(5,1), and 明天 is no
  // date. 甲乙 is cut to the two bytes of C(2) without being counted.
  set_clipboard("12345\t甲乙\t明天\n7\tz\t2024.5.6\n");
  choose_at(cell(0, "A"), {"无源粘贴"});
  expect_message("注意:有2个单元格因长度不够或类型不符未能粘贴,首先是第1行“A”");
  EXPECT_EQ(shown(), "1.5|甲|2024.01.02; 7.0|z|2024.05.06");
  EXPECT_THAT(caption(), testing::HasSubstr("*"));
}

TEST_F(EditingJourney, ColumnTextsAreReplacedAndSplitByTheSelection) {
  open("A C(8)", {"a-1", "b-2"});
  set_clipboard("");
  select_in_cell(0, "A", {0, 0});
  choose_at(cell(0, "A"), {kColumnMenu, "所选字符或复制字符替换"});
  expect_message("请先复制欲替换的字符");

  select_in_cell(0, "A", {1, 1});
  choose_at(cell(0, "A"), {kColumnMenu, "所选字符或复制字符替换"});
  type("至");
  click("替换");
  // The column now holds a至1 and b至2. This replaces by position, one byte from offset 0 in each
  // row, so a and b both become xy.
  select_in_cell(1, "A", {0, 1});
  choose_at(cell(1, "A"), {kColumnMenu, "所选字符位置处字符替换"});
  type("xy");
  click("替换");
  select_in_cell(0, "A", {2, 2});
  choose_at(cell(0, "A"), {kColumnMenu, "分列：以所选字符"});
  EXPECT_EQ(shown(), "xy至1|xy至|1; xy至2|xy至|2");
}

TEST_F(EditingJourney, AnotherTablesRecordsAndColumnsComeInThroughDialogs) {
  const Path extra = store("extra.dbf", make_table("K C(1), V N(2)", {"b|2", "a|1"}));
  const Path own = open("K C(1)", {"a"});
  choose_at(cell(0, "K"), {kRowMenu, "     追加全部记录,不追加字段"});
  type("<<" + to_utf8(extra.text()) + ">>(V=2)");
  click("好了");
  answer("准备录入记录1个", Answer::Yes);
  EXPECT_EQ(shown(), "a; b");

  open(extra);
  click_on(header("V"));
  choose_at(cell(0, "V"), {"复制"});
  // The added row b has not been saved, so opening this path again has to lead back to the window
  // already open. The values then join by K, not by row order: the source lists b before a.
  open(own);
  choose_at(cell(0, "K"), {"有源插入粘贴于当前行（列）之后"});
  fill("Combo1", "K");
  fill("Combo2", "K");
  click("确认");
  EXPECT_EQ(shown(), "a|1; b|2");
}

TEST_F(EditingJourney, InsertPastedTextsThatSpellNoValueAreCountedAndTheirCutIsRefused) {
  const Path source = open("A C(6), D C(10)", {"abc|2024.13.01"});
  const Path target = open("A N(5,1), D D", {"9.0|2024.02.01"});
  open(source);
  click_on(selector(0));
  press("Ctrl+X");
  open(target);
  // A cut empties its source, so values that would be lost refuse the whole paste. The copy
  // further down is let in, with the failed cells left empty and counted.
  choose_at(cell(0, "A"), {"有源插入粘贴于当前行（列）之后"});
  expect_message("数据类型不匹配:A");
  EXPECT_EQ(shown(), "9.0|2024.02.01");

  open(source);
  EXPECT_EQ(shown(), "abc|2024.13.01");
  press("Ctrl+C");
  open(target);
  choose_at(cell(0, "A"), {"有源插入粘贴于当前行（列）之后"});
  expect_message("注意:有2个单元格因长度不够或类型不符未能粘贴,首先是第2行“A”");
  EXPECT_EQ(shown(), "9.0|2024.02.01; 0.0|");

  open("K C(1), A C(8)", {"a|abc", "b|7"});
  click_on(header("A"));
  choose_at(cell(0, "A"), {"复制"});
  open("K C(1), A N(5,1)", {"a|1.0", "b|2.0"});
  choose_at(cell(0, "K"), {"有源插入粘贴于当前行（列）之后"});
  fill("Combo1", "K");
  fill("Combo2", "K");
  click("确认");
  answer("字段:A 已存在,是否覆盖此字段中数据?", Answer::Yes);
  expect_message("注意:有1个单元格因长度不够或类型不符未能粘贴,首先是第1行“A”");
  EXPECT_EQ(shown(), "a|1.0; b|7.0");
}

TEST_F(EditingJourney, ACutBlockKeepsTheValuesThatItsPasteCannotPlace) {
  const Path source = open("A N(8)", {"12345", "2"});
  click_on(cell(0, "A"));
  click_on(cell(1, "A"), Qt::ShiftModifier);
  press("Ctrl+X");
  open("B N(5,1)", {"7.0", "8.0"});
  choose_at(cell(0, "B"), {"无源粘贴"});
  // Only the 2 moves. 12345 does not fit N(5,1), so 7.0 stays in the target and 12345 in the
  // source, whose second row is emptied to 0.
  expect_message("注意:有1个单元格因长度不够或类型不符未能粘贴,首先是第1行“B”");
  EXPECT_EQ(shown(), "7.0; 2.0");
  open(source);
  EXPECT_EQ(shown(), "12345; 0");
}

TEST_F(EditingJourney, OperationsComposeOnASortedFilteredViewWithHiddenAndAddedColumns) {
  const Path file =
      open("名 C(4), 密 C(2), 额 N(4)", {"甲1|s1|10", "乙2|s2|20", "丙3|s3|30", "丁4|s4|40", "戊5|s5|50"});
  act([&] { document().set_order({4, 3, 2, 1, 0}); });
  click_on(selector(2));
  press("Ctrl+H");
  click_on(header("密"));
  press("Ctrl+H");
  click_on(cell(0, "名"));
  choose_at(cell(0, "名"), {kColumnMenu, "分列：首个汉字"});
  ASSERT_EQ(shown(), "戊5|戊|5|s5|50; 丁4|丁|4|s4|40; 乙2|乙|2|s2|20; 甲1|甲|1|s1|10");

  // Across the hidden column and the hidden row.
  click_on(cell(1, "名2"));
  click_on(cell(2, "额"), Qt::ShiftModifier);
  choose_at(cell(2, "额"), {kColumnMenu, "列块值增1填充"});
  // The visible rows 丁 and 乙 are filled: 乙 gets 4+1=5 and 40+1=41. Hidden 密 is not named, and
  // hidden 丙 takes no step of the count.
  answer("名2,额", Answer::Yes);
  set_clipboard("8\t80\n9\t90\n");
  choose_at(cell(3, "名2"), {"无源粘贴"});
  ASSERT_EQ(shown(), "戊5|戊|5|s5|50; 丁4|丁|4|s4|40; 乙2|乙|5|s2|41; 甲1|甲|8|s1|80; ||9||90");

  click_on(selector(3));
  press("Ctrl+X");
  choose_at(cell(0, "名"), {"有源插入粘贴于当前行（列）之前"});
  click_on(selector(2));
  choose_at(cell(2, "名"), {kRowMenu, "删除所选记录"});
  answer("已标记1个记录", Answer::Yes);
  expect_message("已经删除");
  press("Ctrl+S");

  EXPECT_EQ(structure_of(stored(file)), "名 C(4), 名1 C(2), 名2 C(1), 密 C(2), 额 N(4)");
  // 丙 was hidden during the split, the fill and the moves, yet it is saved in its place between 戊
  // and 乙, with 名1 and 名2 empty.
  EXPECT_THAT(rows_of(stored(file)),
              ElementsAre("甲1|甲|8|s1|80", "戊5|戊|5|s5|50", "丙3|||s3|30", "乙2|乙|5|s2|41", "||9||90"));
}

// A 0 pasted or picked into the current cell is an entry that a refusing rule sees, and a paste runs the formulas.
TEST_F(EditingJourney, AValuePastedOrPickedIntoTheCellIsCheckedAndComputed) {
  Accessory settings{.efx = {formula(FormulaTrigger::CurrentRecord, "B=A+1")},
                     .econdix = {{.condition = "A<1", .refuse_input = true}}};
  settings.options.set(EditOption::NoDeletingRows);
  open("A N(2), B N(2)", {"1|2", "2|3"}, settings);
  set_clipboard("7");
  select_in_cell(0, "A", {0, 1});
  press("Ctrl+V");
  press("Down");
  EXPECT_EQ(shown(), "7|8; 2|3");

  // An N cell left empty also reads 0, so A<1 can catch this only if the paste counts as input.
  set_clipboard("0");
  select_in_cell(1, "A", {0, 1});
  press("Ctrl+V");
  press("Up");
  expect_message("检测到条件:");
  EXPECT_EQ(current_cell(), "1:A");
  type("5");
  press("Up");

  act([this] {
    document().column(0).quick_list = QuickInputList{false, [] { return make_table("V C(2)", {"0", "9"}).column(0); }};
  });
  click_on(cell(0, "A"));
  press("Alt+Down");
  // The cell's 7 is not in the list, so no entry is highlighted at first and one step down reaches
  // 0.
  press("Down");
  press("Enter");
  press("Down");
  expect_message("检测到条件:");
  EXPECT_EQ(current_cell(), "0:A");
}

// A row that breaks a refusing rule is refused at every move until the checks pass: after a paste, on a stored row and
// after typing alike.
TEST_F(EditingJourney, ARefusedRowStaysRefusedUntilItsChecksPass) {
  Accessory settings{.efx = {formula(FormulaTrigger::CurrentRecord, "B=A*2")},
                     .econdix = {{.condition = "B>10", .refuse_input = true}}};
  open("A N(5), B N(5)", {"5|10", "4|8"}, settings);
  set_clipboard("8\n9\n");
  choose_at(cell(0, "A"), {"无源粘贴"});
  EXPECT_EQ(shown(), "8|16; 9|18");
  // Three tries, since a row noted as checked after its first refusal would get through on the
  // second.
  for (int attempt = 1; attempt <= 3; ++attempt) {
    press("Down");
    answer("不能被输入", Answer::No);
    EXPECT_EQ(current_cell(), "0:A") << attempt;
  }
  // 6 gives B=12, still above 10; the 4 typed later gives 8 and passes.
  type_into(0, "A", "6");
  press("Down");
  answer("不能被输入", Answer::No);
  press("Down");
  answer("不能被输入", Answer::No);
  type_into(0, "A", "4");
  press("Down");
  EXPECT_EQ(current_cell(), "1:A");
  press("Up");
  answer("不能被输入", Answer::No);
  press("Up");
  answer("不能被输入", Answer::No);
  EXPECT_EQ(current_cell(), "1:A");
  EXPECT_FALSE(menu_enabled({"数据/过程", "保存"}));
  EXPECT_EQ(shown(), "4|8; 9|18");
}

}  // namespace
}  // namespace quarn
