/*
 * Copies or cuts marked rows or columns from one document, inserts them at a cell of another or
 * the same one, and checks both ends. Each test marks first and then calls paste, which fills the
 * clipboard, moves the target's current cell and inserts there. Columns are matched by name when
 * rows are pasted, while the rows of pasted columns are matched by element key, by a key pair or
 * by position. A cut that is refused must leave source and target as they were.
 */
#include "editops/clipboard/insert_paste.h"

#include <gmock/gmock.h>

#include "editing_test.h"
#include "editops/clipboard/copying.h"
#include "editor/files/saving.h"
#include "platform/table/table_store.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class InsertPasteTest : public EditingTest {
 protected:
  void paste(Document& source, CopyKind kind, Document& target, InsertAt where, Row row, std::size_t column = 0) {
    copy_marks(source, kind);
    stand_on(target, row, column);
    // The callback answers the request for a key pair with whatever the test has put into key_pair
    // at that moment.
    insert_paste(target, where, [&](const Table&, const Table&) { return key_pair; });
  }

  // The expression for the target stands left of <=>, that for the source right of it. While
  // unset, a column paste that needs a pair changes nothing.
  std::optional<std::string> key_pair;
};

TEST_F(InsertPasteTest, MovingRowsKeepsTheOrderOfHiddenOnes) {
  Document& list = open("A C(1)", {"a", "b", "c", "d", "e", "f"});
  mark_rows(list, {0, 3, 5});
  // The view is a, b, e, f, so of the marked a, d and f just a and f are cut. They land right
  // behind b, in front of the hidden c and d, which stay where they were.
  filter_out(list, {2, 3});
  paste(list, CopyKind::Cut, list, InsertAt::After, 1);
  EXPECT_EQ(held(list), "b; a; f; c; d; e");
  EXPECT_TRUE(list.marks.records.empty());
  EXPECT_EQ(copypasteobj(documents), nullptr);
}

TEST_F(InsertPasteTest, HiddenColumnsGoAlongWithACutButNotWithACopy) {
  Document& source = open("A C(1), B C(1)", {"a|1", "b|2"});
  Document& target = open("B C(1), A C(1), N N(1)", {"9|z|0"}, {.efx = {formula(FormulaTrigger::AddRecord, "N=7")}});
  source.column(1).hidden = true;
  mark_rows(source, {1});
  // The copy leaves out the hidden B and so gets a blank there; the cut below takes B along and
  // brings the 2. Both new rows get N=7 from the formula for added records.
  paste(source, CopyKind::Copy, target, InsertAt::Before, 0);
  paste(source, CopyKind::Cut, target, InsertAt::After, 0);
  EXPECT_EQ(shown(target), "|b|7; 2|b|7; 9|z|0");
  EXPECT_EQ(held(source), "a|1");
}

TEST_F(InsertPasteTest, ARefusedCutLeavesItsSource) {
  Document& source = open("A C(1), N N(3), D C(10)", {"a|1|", "b|100|", "c|1|2024.13.01"});
  Document& target = open("A C(1), N N(2), D D", {"a|0|"}, {.expofduplicatewheninput = "A"});
  mark_rows(source, {2});
  // No month 13 exists, so the text cannot become a date in D.
  paste(source, CopyKind::Cut, target, InsertAt::After, 0);
  // Marking a marked row unmarks it, and a refused cut keeps its marks: this leaves row 0 alone
  // marked, whose a is already in the target. In the same way the next call leaves row 1, whose
  // 100 overflows N(2).
  mark_rows(source, {2, 0});
  paste(source, CopyKind::Cut, target, InsertAt::After, 0);
  mark_rows(source, {0, 1});
  paste(source, CopyKind::Cut, target, InsertAt::After, 0);
  filter_out(source, {1});
  paste(source, CopyKind::Cut, target, InsertAt::After, 0);
  target.set_filter({.form = FilterForm::Duplicates, .grouping = Rows{0}});
  paste(source, CopyKind::Cut, target, InsertAt::After, 0);

  EXPECT_THAT(host.messages, ElementsAre("数据类型不匹配:D", HasSubstr("有值a重复"), HasSubstr("溢出"),
                                         HasSubstr("不可被隐藏"), HasSubstr("检测重复状态")));
  EXPECT_EQ(held(source), "a|1|; b|100|; c|1|2024.13.01");
  EXPECT_EQ(held(target), "a|0|");
}

TEST_F(InsertPasteTest, CopiedCellsThatDoNotFitAreCountedInOneMessage) {
  Document& source = open("A C(1), N N(3), D C(10)", {"a|1|", "b|100|2024.13.01", "c|200|2024.01.31"});
  Document& rows = open("A C(1), N N(2), D D", {"z|5|", "y|6|"});
  mark_rows(source, {0, 1, 2});
  paste(source, CopyKind::Copy, rows, InsertAt::Before, 1);
  // Three cells fail: the 100 and the impossible date of b, and the 200 of c. They stay blank in
  // the new rows, and the message counts rows in the target, where b is the third.
  EXPECT_EQ(shown(rows), "z|5|; a|1|; b|0|; c|0|2024.01.31; y|6|");
  EXPECT_THAT(host.messages, ElementsAre("注意:有3个单元格因长度不够或类型不符未能粘贴,首先是第3行“N”"));

  Document& columns = open("A C(1), N N(2)", {"a|5", "b|7", "c|8"});
  markcolumn(source, 1);
  key_pair = "A<=>A";
  host.messages.clear();
  host.answers = {Answer::Yes};
  paste(source, CopyKind::Copy, columns, InsertAt::After, 0);
  // Here the cells existed before, so those that cannot take 100 and 200 keep their 7 and 8.
  EXPECT_EQ(shown(columns), "a|1; b|7; c|8");
  EXPECT_THAT(host.messages, ElementsAre("注意:有2个单元格因长度不够或类型不符未能粘贴,首先是第2行“N”"));
}

TEST_F(InsertPasteTest, ElementsMoveBetweenElementTablesWithoutCountingAsDeleted) {
  Document& staff = open_elements("staff.ry", {"张三|1|100", "李四|2|200"});
  Document& retired = open_elements("retired.ry", {"王五|3|300"});
  Document& plain = open("姓名 C(8)", {"赵六"});
  mark_rows(staff, {0});
  // The plain table lacks the other fields of an element, and this cut leaves the row in staff,
  // still marked, so that the next one can move it.
  paste(staff, CopyKind::Cut, plain, InsertAt::After, 0);
  EXPECT_EQ(shown(plain), "赵六; 张三");
  paste(staff, CopyKind::Cut, retired, InsertAt::Before, 0);

  ASSERT_TRUE(savefile(retired, {}));
  const auto saved = [&](Document& document) {
    // The path is copied first because the document is not to be used once it is closed.
    const Path file = document.file.editpredbf;
    close(document);
    return text_of(context.tables.read(file));
  };
  EXPECT_EQ(saved(staff), "李四|2|200");
  EXPECT_EQ(saved(retired), "张三|1|100; 王五|3|300");
  // A move between element tables must not create the table of deleted elements.
  EXPECT_FALSE(context.tables.exists(data_folder / "staff.del"));
}

TEST_F(InsertPasteTest, ColumnsMoveAndMultiplyWithinOneEditor) {
  Document& list = open("基本工资额 C(1), B C(1), C C(1)", {"1|2|3", "4|5|6", "7|8|9"});
  markcolumn(list, 0);
  paste(list, CopyKind::Cut, list, InsertAt::After, 0, 2);
  list.set_order({2, 1, 0});
  filter_out(list, {1});
  // The mark went along with the moved column, so that column is copied. The hidden row gets a
  // blank in the copy, though the earlier move carried its 4. The copy's name is shortened to make
  // room for the number.
  paste(list, CopyKind::Copy, list, InsertAt::Before, 0, 0);
  EXPECT_EQ(structure_of(list.table()), "基本工1 C(1), B C(1), C C(1), 基本工资额 C(1)");
  EXPECT_EQ(held(list), "7|8|9|7; |5|6|4; 1|2|3|1");
}

TEST_F(InsertPasteTest, ColumnsOfElementsAreMatchedByKey) {
  Document& source = open_elements("source.dbf", {"李四|2|222", "无|9|999"});
  Document& target = open_elements("target.dbf", {"张三|1|100", "李四|2|200"});
  markcolumn(source, 2);
  // No to overwriting 工资 adds the column 工资1; Yes, for the second paste, writes into 工资 itself.
  // Rows meet by 编号: 2 gets 222, 1 has no partner, and 9 is not added.
  host.answers = {Answer::No, Answer::Yes};
  paste(source, CopyKind::Copy, target, InsertAt::After, 0, 0);
  EXPECT_EQ(shown(target), "张三|0|1|100; 李四|222|2|200");
  EXPECT_EQ(target.column(1).name, "工资1"_gbk);
  paste(source, CopyKind::Cut, target, InsertAt::After, 0, 0);
  EXPECT_EQ(shown(target), "张三|0|1|100; 李四|222|2|222");
  EXPECT_EQ(host.questions.back(), "字段:工资 已存在,是否覆盖此字段中数据?");
  // The cut of a column did not take it from the source.
  EXPECT_EQ(source.columns().size(), 3);
}

TEST_F(InsertPasteTest, OtherColumnsAreMatchedByTheKeyPair) {
  Document& source = open("K C(2), V N(2)", {"B|2", "A|1", "C|3"});
  Document& target = open("X C(1)", {"a", "b", "z"});
  filter_out(source, {2});
  markcolumn(source, 1);
  paste(source, CopyKind::Copy, target, InsertAt::After, 0);
  EXPECT_FALSE(target.datachanged());

  key_pair = "upper(X)<=>K";
  // a becomes A and finds 1, b finds 2, and z has no partner and gets 0.
  paste(source, CopyKind::Copy, target, InsertAt::After, 0);
  EXPECT_EQ(shown(target), "a|1; b|2; z|0");
  key_pair = "";
  host.answers = {Answer::Yes};
  // Now the rows pair up by position in the view: a gets 2 and b gets 1. C is hidden, so there is
  // no third value for z.
  paste(source, CopyKind::Copy, target, InsertAt::After, 0);
  EXPECT_EQ(shown(target), "a|2; b|1; z|0");
}

}  // namespace
}  // namespace quarn
