/*
 * Exercises an open Document through what users see and export: order, filters, marks, inserted
 * rows, gathered values and descriptive texts. Records keep their numbers while the order and the
 * filter decide where and whether they appear, so most checks compare the shown text with an
 * export. Expected texts part fields with | and rows with a semicolon, and a leading * marks a
 * deleted row.
 */
#include "editor/editor_functions.h"
#include "editor/row_insertion.h"
#include "editor/view_export.h"
#include "editor/window_texts.h"
#include "engine/record_sets.h"
#include "support/editor/editor_test.h"

namespace quarn {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

using DocumentTest = EditorTest;

TEST_F(DocumentTest, ExportsFollowOrderFilterAndDeletions) {
  Document& letters = open("A C(1)", {"a", "*b", "c", "d"});
  letters.set_order({3, 2, 1, 0});
  // The row set of a condition filter holds the hidden records, so this one hides c.
  letters.set_filter({FilterForm::Condition, RowSet(Rows{2})});

  // Neither the deleted b nor the hidden c is counted, which leaves d and a.
  EXPECT_EQ(returneditdbfreccount(letters), 2);
  EXPECT_EQ(text_of(savetodbf(letters)), "d; c; a");
  EXPECT_EQ(text_of(savetodbf(letters, {.rows = ExportedRows::Shown})), "d; a");
  EXPECT_EQ(text_of(savetodbf(letters, {.rows = ExportedRows::Shown, .physical_order = true})), "a; d");
  EXPECT_EQ(text_of(savetodbf(letters, {.rows = ExportedRows::Image})), "a; *b; c; d");
  // a is record 0 but comes second of the two counted rows, so both numbers after its value are 2.
  EXPECT_EQ(text_of(current_row_export(letters)), "a|2|2");

  // The listed records 0 and 3 come first, in the order of the list and not of the table; c
  // follows.
  letters.set_filter({FilterForm::Duplicates, {}, Rows{0, 3}});
  EXPECT_EQ(shown(letters), "a; d; c");
}

TEST_F(DocumentTest, ExportsTheSelection) {
  use_element_fields();
  Document& staff = open("姓名 C(8), 编号 C(6), A N(1), B N(1)", {"张三|1|1|2", "李四|2|3|4"});
  staff.column(3).hidden = true;
  staff.marks = {.markroworcolumn = MarkMode::Rows, .records = RowSet(Rows{1})};
  // The marked record is taken without the hidden column B; the plain export below ignores both
  // the mark and the hiding.
  EXPECT_EQ(text_of(savetodbf(staff, kSelectionAsSeen)), "李四|2|3");
  EXPECT_EQ(text_of(savetodbf(staff)), "张三|1|1|2; 李四|2|3|4");

  staff.marks.markroworcolumn = MarkMode::Columns;
  staff.column(2).mark = ColumnMark::Whole;
  ViewExport marked{.rows = ExportedRows::Shown, .marked_only = true};
  // Only A is marked; name and key are added so that each row can still be told apart.
  EXPECT_EQ(text_of(savetodbf(staff, marked)), "张三|1|1; 李四|2|3");
  // The block narrows the export to record 1, and leaving out the name keeps its key 2 and its A
  // value 3.
  staff.marks.blockhead = BlockHead{{1, 2}, 1};
  marked.default_fields = DefaultFields::WithoutName;
  EXPECT_EQ(text_of(savetodbf(staff, marked)), "2|3");

  // The filter hides the block's only row, so the block no longer limits the export and the row
  // still shown is taken.
  staff.set_filter({FilterForm::Condition, RowSet(Rows{1})});
  EXPECT_FALSE(includerowblock(staff));
  EXPECT_EQ(text_of(savetodbf(staff, kSelectionAsSeen)), "1");
}

TEST_F(DocumentTest, ColumnsKeepTheirFieldsThroughChangesOfStructure) {
  Document& table = open("A N(1), B N(1)", {"1|2"});
  table.set_current({0, 1});
  // The new column pushes B from place 1 to 2 and the current cell moves with it. Until a field is
  // bound to the column, it adds nothing to the shown text.
  table.insert_column(1);
  EXPECT_EQ(table.value(table.current()), Value(2));
  EXPECT_EQ(shown(table), "1|2");

  table.bind_column(1, make_table("X C(1)", {"x"}).column(0));
  table.remove_column(0);
  EXPECT_EQ(shown(table), "x|2");
  EXPECT_EQ(table.value(table.current()), Value(2));
  // Spaces, the editdbf prefix and lower case do not keep the field from being found.
  EXPECT_EQ(table.gridexistfieldnumber(" editdbf.b "), 1);
}

TEST_F(DocumentTest, InsertedRowsStandBesideTheCurrentOneUnderAnyFilter) {
  Document& table =
      open("A C(1), N N(2)", {"a", "b", "c"}, {.efx = {formula(FormulaTrigger::AddRecord, "N=____记录号")}});
  table.set_filter({FilterForm::Condition, RowSet(Rows{1})});
  insertrecord(table, InsertAt::After);
  table.accessory.copyfromlastrec = true;
  // Inserted rows take record numbers at the end, so c is still record 2 although a new row
  // already stands before it.
  table.go_to_record(2);
  insertrecord(table, InsertAt::Before);

  // N gets the row's place among the shown rows: the copy of c is third, as the hidden b is not
  // counted. The copy stands before its source, whose N stays 0.
  EXPECT_EQ(text_of(savetodbf(table)), "a|0; |2; b|0; c|3; c|0");
  EXPECT_EQ(table.current_row(), 2);
  EXPECT_TRUE(table.accessory.recordisjustadded);
}

TEST_F(DocumentTest, ARowInsertedIntoAnEmptyViewBeginsInTheFirstColumn) {
  Document& table = open("A C(1), B N(1)", {"a|1"});
  move(table, 0, "B");
  table.set_filter({FilterForm::Condition, RowSet(Rows{0})});
  insertrecord(table, InsertAt::Before);
  // The new row is record 1 yet stands first in the order, and the cell goes back from B to the
  // first column.
  EXPECT_EQ(table.current(), (Cell{1, 0}));
  EXPECT_EQ(text_of(savetodbf(table)), "|0; a|1");
}

TEST_F(DocumentTest, ANewChildRowTakesTheMastersValuesButNoMemo) {
  Document& master = open("K C(2), 注 M", {"k1|text"});
  Document& child = open("X N(1), K C(2), 注 M", {"1|k0"});
  child.master = MasterLink{&master};
  EXPECT_FALSE(grid_adds_rows(child));
  insertrecord(child, InsertAt::After);
  // K comes from the master and replaces nothing in the old row; the master's memo text is not
  // taken, and X, which the master lacks, begins at 0.
  EXPECT_EQ(shown(child), "1|k0|; 0|k1|");
  EXPECT_EQ(text_of(current_row_export(master, ShownCount::Omit)), "k1|text|1");
}

TEST_F(DocumentTest, GatheringConvertsBetweenTextsAndNumbersOnly) {
  Document& table = open("A C(8), B N(4), C D, D N(1), E N(5)", {"|||7|"},
                         {.efx = {formula(FormulaTrigger::CurrentRecord, "E=B*2")}});
  const Table source = make_table("A N(6,2), B C(3), C C(10), D N(3)", {"12.5|21|2020.01.01|100"});
  thengather(table, source, 0);
  // The number becomes text in its own width of 6, the text 21 becomes a number, and the date text
  // is not converted. 100 does not fit N(1), so D keeps 7; the formula then makes E 42.
  EXPECT_EQ(shown(table), " 12.50|21||7|42");
  // The source has one row, so row 1 lies past its end and empties the fields, D included.
  thengather(table, source, 1);
  EXPECT_EQ(shown(table), "|0||0|0");
}

TEST_F(DocumentTest, GatheringNeverCutsAKeyOrAName) {
  use_element_fields();
  Document& table = open("姓名 C(4), 编号 C(3), 注 C(2)", {"||"});
  const Table source = make_table("姓名 C(8), 编号 C(6), 注 C(4)", {"孙七|0005|abcd", "欧阳修文|123|x", "李四|007|y"});
  thengather(table, source, 0);
  thengather(table, source, 1);
  // Lengths are counted in GBK bytes, two for each Chinese character. One value that does not fit
  // stops the whole row, so the fields beside it stay empty too.
  EXPECT_THAT(host.messages, testing::ElementsAre("主键值“0005”的长度为4，超过本表中主键字段编号的长度3，不能填入",
                                                  "名称“欧阳修文”的长度为8，超过本表中元素名称字段姓名的长度4，不能填入"));
  EXPECT_EQ(shown(table), "||");
  host.messages.clear();
  thengather(table, source, 2);
  EXPECT_THAT(host.messages, testing::IsEmpty());
  EXPECT_EQ(shown(table), "李四|007|y");
}

TEST_F(DocumentTest, RecordSetsReadUnsavedRows) {
  Document& table = open("A N(2)", {"1", "2"});
  // Typing into row 2 of a two-row table adds a row.
  ASSERT_TRUE(type(table, 2, "A", "30"));
  table.delete_records(Rows{0});
  EXPECT_EQ(text_of(evaluate_record_set(engine, "<<" + table.file.editpredbf.text() + ">>").value()), "2; 30");
}

TEST_F(DocumentTest, ExpressionsCanAskAboutTheCurrentEditor) {
  add_editor_functions(engine);
  EXPECT_THROW(eval("returneditdbfreccount()"), std::exception);
  open("A N(2), B L", {"1", "*2", "3"});
  // Two rows are not deleted, which gives 20, and the field b adds 2.
  EXPECT_EQ(eval("returneditdbfreccount()*10+gridexistfieldnumber('b')"), "22");
}

TEST_F(DocumentTest, DescribesItself) {
  use_element_fields();
  Document& staff = open("工资 N(8,2), 姓名 C(8), 编号 C(6)", {"1|张三|1"});
  EXPECT_THAT(to_utf8(dispeditdbftitle(staff)), EndsWith(">(激活记录:1):张三"));
  type(staff, 0, "工资", "2");
  EXPECT_THAT(to_utf8(dispeditdbftitle(staff)), EndsWith(">*(激活记录:1):张三"));
  const std::string properties = to_utf8(watchwindowproperty(staff));
  EXPECT_THAT(properties, HasSubstr("\n数据表分类:元素扩展元素数据表\n最后修改时间:"));
  EXPECT_THAT(properties, EndsWith("字段有3个:\n工资,姓名,编号\n其字段及结构如下:\n工资 N(8,2),姓名 C(8),编号 C(6)"));
}

TEST(Alterdbftochar, NarrowsToTheLongestValue) {
  const Table text = alterdbftochar(make_table("A N(8,2), B C(9), C D, D M", {"1.5| x|2020.01.02|m"}));
  // 1.5 is written with its two decimals as 1.50, four characters; the text loses its leading
  // space, a date gets width 12, and the memo stays a memo.
  EXPECT_EQ(structure_of(text), "A C(4), B C(1), C C(12), D M");
  EXPECT_EQ(text_of(text), "1.50|x|2020.01.02|m");
}

}  // namespace
}  // namespace quarn
