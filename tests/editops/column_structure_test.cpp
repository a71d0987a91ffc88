/*
 * Checks changes to a document's columns: converting, renaming, inserting and deleting them. An
 * edit of a column has to carry the values along and also reach the formulas, conditions,
 * relations and query settings that name the field. Deletion works through marked columns and may
 * be refused with a message or depend on a question, whose answer the test prepares beforehand.
 */
#include "editops/column_structure.h"

#include "editops/column_deletion.h"
#include "editops/marks/marking.h"
#include "support/editor/editor_test.h"
#include "support/table/error_code_of.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class ColumnStructure : public EditorTest {
 protected:
  // The old marks are cleared first because a refused deletion can leave columns marked, which
  // would then be deleted along with the ones named here.
  void delete_columns(Document& document, const std::vector<std::string>& fields) {
    clearmarkblock(document);
    for (const std::string& field : fields) markcolumn(document, column_of(document, field));
    dodeletecolumn(document);
  }
};

TEST_F(ColumnStructure, ANewTypeConvertsTheValues) {
  // Numbers are rounded to the new decimals, 12.345 giving 12.35, and a zero turns into empty
  // text. A text that is no date leaves the date empty. In GBK 一二三 takes six bytes, so a width of
  // five keeps two whole characters and drops the third instead of cutting it in half.
  const struct {
    const char *from, *value, *to, *result;
  } cases[] = {
      {"A C(10)", "12.345", "A N(8,2)", "12.35"},
      {"A C(10)", "2024-03-15", "A N(8,2)", "2024.03"},
      {"A C(10)", "-5", "A N(8)", "-5"},
      {"A C(12)", "2023年8月6日", "A D", "2023.08.06"},
      {"A C(10)", "无", "A D", ""},
      {"A N(8)", "20230826", "A D", "2023.08.26"},
      {"A D", "2023.08.26", "A C(12)", "2023.08.26"},
      {"A N(8,2)", "0", "A C(8)", ""},
      {"A M", "一二三", "A C(5)", "一二"},
      {"A C(6)", "一二三", "A M", "一二三"},
  };
  for (const auto& each : cases) {
    Document& document = open(each.from, {each.value});
    editcolumn(document, 0, make_fields(each.to).front());
    EXPECT_EQ(shown(document), each.result) << each.value << " as " << each.to;
    EXPECT_TRUE(document.datachanged());
  }
}

TEST_F(ColumnStructure, ANumberThatDoesNotFitKeepsTheOldField) {
  Document& document = open("A C(8)", {"1", "12345"});
  // 12345 needs five digits and the new field has three. The first record would fit, yet the old
  // structure must remain for both.
  EXPECT_EQ(error_code_of([&] { editcolumn(document, 0, Field::number("A", 3)); }), ErrorCode::Overflow);
  EXPECT_EQ(structure_of(document.table()), "A C(8)");
}

TEST_F(ColumnStructure, ANewNameReachesTheSettingsAndFormulasGoOnWorking) {
  Document& document = open("DAY N(3), B N(4)", {"1|2"},
                            {.efx = {formula(FormulaTrigger::CurrentRecord, "b=Day*2")},
                             .econdix = {{.condition = "DAY>day(date()) and 'DAY'=<<other>>.DAY"}},
                             .sortexpression = "DAY[/D],DAYS",
                             .expofduplicatewheninput = "DAY"});
  editcolumn(document, 0, Field::number("N", 3));
  // The function day, the quoted 'DAY' and the field of the other table keep their spelling, as
  // does the longer name DAYS in the sort expression.
  EXPECT_EQ(document.accessory.econdix[0].condition, "N>day(date()) and 'DAY'=<<other>>.DAY");
  EXPECT_EQ(document.accessory.sortexpression, "N[/D],DAYS");
  EXPECT_EQ(document.accessory.expofduplicatewheninput, "N");
  // Typing 7 must set B to 7*2 = 14, which shows that the formula written as Day*2 now reads the
  // field N.
  type(document, 0, "N", "7");
  EXPECT_EQ(shown(document), "7|14");
}

TEST_F(ColumnStructure, ANewNameLeavesTheNamesakesOfOtherTables) {
  const std::string own = "<<记录集.__当前编缉数据表所有可见记录>>"_gbk;
  const std::string current = "<<记录集.__当前编缉数据表之当前记录>>"_gbk;
  Document& document = open("K C(1), B N(4)", {"a|2"});
  Accessory& accessory = document.accessory;
  // The first and last texts are the field in this document and the key in the related table. Only
  // a set built on the document's own records, as in the third relation, has its key renamed too.
  accessory.relationdbf = {
      {"K", "/data/K.dbf", "K"}, {"k", "<<K>>(K=" + current + ".K)", "K"}, {"K", "<<$" + own + ",K>>", "K"}};
  // In a key pair the left side belongs to this document and the right side to the table named in
  // the condition. So K<=>K becomes KEY<=>K for other, but KEY<=>KEY when the document refers to
  // itself.
  accessory.econdix = {{.condition = "<<other>>(K>'a').V>len(K) and K#'K'", .key_pair = "K<=>K"},
                       {.condition = own + "(K>'a').B>0", .key_pair = "K<=>K"}};
  // The fields to rename depend on the source in cx_jlj: with other, both field texts stay; with
  // the document's own records, cx_btfzzd follows; with no source given, cx_sczd does.
  accessory.cxvar = {{.cx_btm = "K", .cx_jlj = "<<other>>(K=" + current + ".K)", .cx_btfzzd = "K", .cx_sczd = "K,B"},
                     {.cx_jlj = own, .cx_btfzzd = "K"},
                     {.cx_sczd = "B,K"}};
  editcolumn(document, 0, Field::text("KEY", 1));

  EXPECT_THAT(accessory.relationdbf, ElementsAre(SavedRelation{"KEY", "/data/K.dbf", "K"},
                                                 SavedRelation{"KEY", "<<K>>(K=" + current + ".KEY)", "K"},
                                                 SavedRelation{"KEY", "<<$" + own + ",KEY>>", "KEY"}));
  EXPECT_EQ(accessory.econdix[0].condition, "<<other>>(K>'a').V>len(KEY) and KEY#'K'");
  EXPECT_EQ(accessory.econdix[0].key_pair, "KEY<=>K");
  EXPECT_EQ(accessory.econdix[1].condition, own + "(KEY>'a').B>0");
  EXPECT_EQ(accessory.econdix[1].key_pair, "KEY<=>KEY");
  EXPECT_THAT(accessory.cxvar,
              ElementsAre(
                  QuerySettings{
                      .cx_btm = "K", .cx_jlj = "<<other>>(K=" + current + ".KEY)", .cx_btfzzd = "K", .cx_sczd = "K,B"},
                  QuerySettings{.cx_jlj = own, .cx_btfzzd = "KEY"}, QuerySettings{.cx_sczd = "B,KEY"}));
}

TEST_F(ColumnStructure, NewColumnsTakeTheirPlaces) {
  Document& document = open("A C(1), B C(1)", {"a|b"});
  // B is already present, and its different type does not count: nothing is added and the document
  // stays unchanged.
  add_missing_columns(document, make_table("B N(3)"));
  EXPECT_FALSE(document.datachanged());
  // The new column goes behind column 0, so it is edited at index 1 next. The later addition finds
  // only C missing and appends it.
  insertcolumn(document, 0);
  editcolumn(document, 1, Field::date("D"));
  add_missing_columns(document, make_table("B N(3), C M"));
  EXPECT_EQ(structure_of(document.table()), "A C(1), D D, B C(1), C M");
}

TEST_F(ColumnStructure, AnInsertedColumnIsAFieldOfItsOwnAndAChange) {
  Document& document = open("A C(1), 未命名1 C(1)", {"a|b"});
  // 未命名1 is taken, so the first new column becomes 未命名2, placed behind A. Without a position the
  // second goes to the front as 未命名3.
  insertcolumn(document, 0);
  insertcolumn(document, std::nullopt);
  EXPECT_TRUE(document.datachanged());
  EXPECT_EQ(structure_of(document.table()), "未命名3 C(64), A C(1), 未命名2 C(64), 未命名1 C(1)");
  EXPECT_EQ(to_utf8(document.column(2).name), "未命名2");
}

TEST_F(ColumnStructure, ColumnsThatAreNeededAreNotDeleted) {
  use_element_fields();
  Accessory accessory{.efx = {formula(FormulaTrigger::CurrentRecord, "B=A*2")}, .treeviewexpression = "left(t,1)"};
  accessory.efx[0].trigger_fields = "A";
  Document& staff = open(
      store("staff.ry", make_table("姓名 C(8), 编号 C(6), A N(3), B N(3), T C(2), X C(1)", {"张三|1"}), accessory));
  // One answer is enough: the first three columns are refused by a message without a question, and
  // only X, which nothing uses, is asked about.
  host.answers = {Answer::Yes};
  delete_columns(staff, {"编号", "A", "T", "X"});
  EXPECT_THAT(host.messages, ElementsAre("对于基本元素信息表，不能删除\"编号\"或\"姓名\"",
                                         "公式:B=A*2\n第1组公式触发字段\n中发现字段：A，不能删除该列",
                                         "分组树表达式：left(t,1)含有该字段，不可删除\n"));
  EXPECT_THAT(host.questions, ElementsAre("确定删除列:X\n"));
  EXPECT_EQ(staff.columns().size(), 5);
  EXPECT_EQ(staff.marks.markroworcolumn, MarkMode::Columns);
}

TEST_F(ColumnStructure, OnlyDeletingTheKeyEndsItsRole) {
  use_element_fields();
  Document& staff = open("姓名 C(8), 编号 C(6)", {"张三|1"});
  // Trying to delete both columns is refused before any question, so neither answer is used up. No
  // then serves the second attempt, which must leave the key's role alone, and Yes the third.
  host.answers = {Answer::No, Answer::Yes};
  delete_columns(staff, {"姓名", "编号"});
  EXPECT_THAT(host.messages, ElementsAre("不能删除所有列"));
  delete_columns(staff, {"编号"});
  EXPECT_TRUE(staff.kind.dbfisryb);
  delete_columns(staff, {"编号"});
  EXPECT_FALSE(staff.kind.dbfisryb);
  EXPECT_EQ(shown(staff), "张三");
}

}  // namespace
}  // namespace quarn
