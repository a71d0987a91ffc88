/*
 * Exercises the lists an editor offers for a cell: quick lists defined by text, a column's own
 * values, and names searched by code. The document tests define or type something first and then
 * ask for the choices, so they also show when a list is read again. The last tests drive
 * DropDownRows directly; its page and typed letters persist between calls, so each expectation
 * builds on the calls before it.
 */
#include "core/name_code_table.h"
#include "editor/lists/drop_down_rows.h"
#include "editor/lists/name_source.h"
#include "editor/lists/quick_lists.h"
#include "platform/table/table_store.h"
#include "support/editor/editor_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

// Each row ends in a semicolon, so a single blank value gives ";" while a list without rows gives
// an empty text.
std::string listed(const DropDownRows& rows) {
  std::string text;
  for (const DropDownRow& row : rows.selectxm()) text += to_utf8(row.text) + ";";
  return text;
}

class ListsTest : public EditorTest {
 protected:
  static std::string offered(Document& document, std::string_view field) {
    return listed({choices_for_cell(document, column_of(document, field)), EmptinessRows::Without});
  }
  Rows found(const Table& elements, std::string_view typed) {
    return find_names(context, createxmdmdbf(context, elements), to_gbk(typed)).records;
  }
};

TEST_F(ListsTest, EachKindOfDefinitionGivesItsValues) {
  store("units.dbf", make_table("U C(4)", {"乙", "甲", "乙"}));
  Document& table = open("A C(4), B C(4), N N(3)", {"x||30", "x||4", "w||30"});
  // A literal list keeps its order and its repeated 男, while the star sorts and drops repeats.
  // Values from a record set or an expression come out distinct and sorted either way; N+1 sorts
  // as a number, as text 31 would precede 5. The last case names B twice, in different case, and
  // expects the one blank value that B itself holds, not the w and x of A.
  const std::pair<const char*, const char*> cases[] = {
      {"B=字符串列表(\"男,女,男\")", "男;女;男;"},
      {"B=*字符串列表(\"d,c,b,a,d\")", "a;b;c;d;"},
      {"B=<<units>>.U", "甲;乙;"},
      {"*B=*<<units>>.U", "甲;乙;"},
      {"B=upper(A)", "W;X;"},
      {"B=*N+1", "5;31;"},
      {"b=A,A=A, B=A", ";"},
  };
  for (const auto& [definitions, values] : cases) {
    define_quick_lists(table, to_gbk(definitions));
    EXPECT_EQ(offered(table, "B"), values) << definitions;
  }
}

TEST_F(ListsTest, OnlyStaticListsKeepTheirValues) {
  Document& table = open("A C(1), S C(1), D C(1)", {"x"});
  define_quick_lists(table, "S=A,D=*A");
  const SharedChoices own = choices_for_cell(table, 0);
  table.set_filter({});
  type(table, 0, "S", "x");
  EXPECT_EQ(choices_for_cell(table, 0), own) << "a column's own values outlast filters and edits elsewhere";
  type(table, 0, "A", "y");
  // S=A still offers the x read before this edit, whereas D=*A and the undefined column A follow
  // the cell to y.
  EXPECT_EQ(offered(table, "S") + offered(table, "D") + offered(table, "A"), "x;y;y;");
  table.delete_records(Rows{0});
  EXPECT_EQ(offered(table, "A"), "");
}

TEST_F(ListsTest, TheTablesOwnNamesFollowAnyWrite) {
  use_element_fields();
  Document& staff = open("姓名 C(8), 编号 C(6)", {"张三|1"});
  NameSource& source = staff.attachment<NameSource>();
  // Codes are compared with their padding: two initials in a column three wide leave one trailing
  // blank.
  EXPECT_EQ(source.xmdmdbfedit().codes.cell(0), "zs ");
  // The write bypasses typing, yet the source obtained earlier must give the new code without
  // being fetched again.
  staff.write_cells([](Table& table) { table.set(0, 0, to_gbk("李四")); });
  EXPECT_EQ(source.xmdmdbfedit().codes.cell(0), "ls ");
}

TEST_F(ListsTest, AFailingItemLeavesTheOthers) {
  Document& table = open("A C(1), B C(1)", {"x"});
  define_quick_lists(table, "*A=<<missing>>.U,B=A");
  EXPECT_THAT(host.messages, testing::IsSupersetOf({"不能使用来自该记录集<<missing>>的字段值快捷输入序列",
                                                    "字段值快捷输入序列表达式:A=<<missing>>.U无法解析"}));
  EXPECT_FALSE(table.column(0).quick_list);
  EXPECT_EQ(offered(table, "B"), "x;");
}

TEST_F(ListsTest, NamesAreFoundByCodePartOrKey) {
  use_element_fields();
  // A code for 曾三 is stored beforehand; the other names have none yet.
  context.tables.write(name_code_working_copy(context), make_table("名称 C(8), 代码 C(3)", {"曾三|zs"}));
  const Table staff = make_table("姓名 C(8), 编号 C(6)", {"*张山|1", "张三丰|2", "曾三|3", "Al Bo|4", "张三丰|5"});
  // Record 0 also has the initials zs but is deleted, so it is left out. 张三丰 matches because its
  // code zsf contains zs.
  EXPECT_THAT(found(staff, "zs"), ElementsAre(1, 2, 4));
  // A blank separates parts that must both occur: zsf has z and f, zs lacks the f.
  EXPECT_THAT(found(staff, "z f"), ElementsAre(1, 4));
  EXPECT_THAT(found(staff, "三"), ElementsAre(1, 2, 4));
  // The searches have added the codes of the names that lacked one, once for the repeated 张三丰 and
  // not at all for the deleted 张山.
  EXPECT_EQ(text_of(context.tables.read(name_code_working_copy(context))), "曾三|zs; 张三丰|zsf; Al Bo|alb");

  context.settings.jbxx_basicinput0 = kKeysAsCodes;
  EXPECT_THAT(found(staff, "4"), ElementsAre(3));
  context.settings.jbxx_basicinput0 = 0;
  EXPECT_THAT(found(staff, "4"), ElementsAre());
  EXPECT_THAT(host.messages, ElementsAre("无此姓名的输入代码"));
}

TEST_F(ListsTest, ASourceWithoutNamesIsRefused) {
  use_element_fields();
  store("units.dbf", make_table("U C(4)", {"甲"}));
  NameSource& source = open("姓名 C(8), 编号 C(6)", {}, {.editfromdbf = "<<units>>"}).attachment<NameSource>();
  source.load_stored();
  EXPECT_THAT(host.messages, ElementsAre("源记录集<<units>>因不含有“姓名”或“编号”，故不能生成"));
  EXPECT_FALSE(source.editfromdbf());
}

TEST(DropDownRowsTest, NamesComeTenToAPage) {
  DropDownRows rows({rows_up_to(25), Column(Field::text("N", 2), 25)});
  // Ten names and the row that turns to the next page.
  EXPECT_EQ(rows.selectxm().size(), 11);
  EXPECT_FALSE(rows.turn_page(DropDownRowKind::PreviousPage));
  rows.turn_page(DropDownRowKind::NextPage);
  // Digit 0 stands for the tenth name of a page, and the second page holds records 10 to 19.
  EXPECT_EQ(rows.selectxm().at(rows.row_of_digit(0).value()).record, 19);
  rows.turn_page(DropDownRowKind::NextPage);
  EXPECT_EQ(listed(rows), "(上翻);1 ;2 ;3 ;4 ;5 ;");
  EXPECT_FALSE(rows.row_of_digit(6));
}

TEST(DropDownRowsTest, LettersNarrowTheValuesOfAllPages) {
  Column numbers(Field::number("N", 4), 2500);
  for (Row row = 0; row < numbers.size(); ++row) numbers.set(row, row);
  DropDownRows rows(distinct_choices(numbers, rows_up_to(2500)), EmptinessRows::With);
  // A page of 1000 values, two emptiness rows and the row for the next page.
  EXPECT_EQ(rows.selectxm().size(), 1003);
  // The three matches lie on three different pages. The x that follows would match nothing, so it
  // is refused and the narrowed list stays.
  for (const char letter : {'4', '9', '9'}) rows.type_letter(letter);
  EXPECT_FALSE(rows.type_letter('x'));
  EXPECT_EQ(listed(rows), "--(空值);--(非空值);499;1499;2499;");
}

TEST(DropDownRowsTest, AValueIsFoundAsTheCellHoldsItAndShownOnItsPage) {
  Column numbers(Field::number("N", 4), 2500);
  for (Row row = 0; row < numbers.size(); ++row) numbers.set(row, row);
  const SharedChoices choices = distinct_choices(numbers, rows_up_to(2500));
  const Column texts = make_table("T C(3)", {" 7", "7", "07"}).column(0);
  const ValueChoices typed{texts, texts};
  // A numeric cell is compared by value, so 1203.00 meets 1203 and 7 meets " 7" first; a blank one
  // is not taken for 0. A text cell needs the same text, which passes over " 7" and "07".
  const std::tuple<const ValueChoices*, const char*, const char*, std::optional<Row>> cases[] = {
      {choices.get(), "N N(8,2)", "1203", 1203},
      {choices.get(), "N N(4)", "0", 0},
      {choices.get(), "N N(4)", "", std::nullopt},
      {choices.get(), "N N(4)", "2500", std::nullopt},
      {&typed, "N N(2)", "7", 0},
      {&typed, "C C(3)", "7", 1},
      {&typed, "C C(3)", "007", std::nullopt},
  };
  for (const auto& [offered, structure, cell, entry] : cases) {
    EXPECT_EQ(entry_keeping(*offered, make_table(structure, {cell}).column(0), 0), entry) << structure << " " << cell;
  }

  DropDownRows rows(choices, EmptinessRows::With);
  // The place counts all rows of the page: three leading ones and the 203 values from 1000 to 1202
  // give 206.
  const std::size_t place = rows.show_entry(1203);
  EXPECT_EQ(to_utf8(rows.selectxm().at(place).text), "1203");
  EXPECT_EQ(listed(rows).substr(0, listed(rows).find("1001")), "--(空值);--(非空值);(上翻);1000;");
}

}  // namespace
}  // namespace quarn
