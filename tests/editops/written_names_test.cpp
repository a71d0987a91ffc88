#include <gmock/gmock.h>

#include "editing_test.h"
#include "editops/clipboard/copying.h"
#include "editops/clipboard/insert_paste.h"
#include "editops/clipboard/text_paste.h"
#include "editops/fill/block_fill.h"
#include "editops/fill/column_text.h"
#include "editops/rows/appending.h"
#include "editor/lists/name_source.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A table of bonuses whose names come from the people of the data folder, as the example's do.
class WrittenNamesTest : public EditingTest {
 protected:
  Document& bonuses(const std::vector<std::string>& rows, std::string_view source = "<<people.ry>>") {
    use_element_fields();
    store("people.ry", make_table("编号 C(6), 姓名 C(8), 部门 C(4)",
                                  {"0001|张三|一", "0002|李四|二", "0003|王五|一", "0004|赵六|二", "0005|赵六|三"}));
    Document& document = open("编号 C(6), 姓名 C(8), 金额 N(6)", rows, {.editfromdbf = std::string(source)});
    document.attachment<NameSource>().load_stored();
    return document;
  }
  // Inserts the given rows of one table after a row of another, as 有源插入粘贴 does.
  static void insert_rows(Document& from, std::initializer_list<Row> rows, Document& into, Row after) {
    mark_rows(from, rows);
    copy_marks(from, CopyKind::Copy);
    stand_on(into, after);
    insert_paste(into, InsertAt::After, [](const Table&, const Table&) { return std::nullopt; });
    clearmarkblock(from);
  }
  static void paste(Document& document, Row row, std::size_t column, std::string_view text) {
    stand_on(document, row);
    paste_text(document, ClipboardText(to_gbk(text)), column);
  }
};

TEST_F(WrittenNamesTest, PastedNamesBringTheirKeysAndAddedRowsToo) {
  Document& list = bonuses({"0001|张三|800"});
  paste(list, 0, 1, "李四\t70\r\n王五\t5\r\n");
  EXPECT_EQ(shown(list), "0002|李四|70; 0003|王五|5");
  EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(WrittenNamesTest, ANameOfNoElementOrOfSeveralStopsThePasteBeforeAnythingIsWritten) {
  Document& list = bonuses({"0001|张三|800"});
  paste(list, 0, 1, "李四\t70\r\n钱八\t5\r\n赵六\t9\r\n");
  EXPECT_EQ(shown(list), "0001|张三|800");
  EXPECT_FALSE(list.datachanged());
  EXPECT_THAT(host.messages,
              ElementsAre("第2行“钱八”不是源记录集中的姓名；第3行“赵六”在源记录集中有2个，无法确定其编号。\n"
                          "姓名须连同其编号从源记录集填入，本次粘贴未作任何改动。请改正后重新粘贴，或在“姓名”列键入名称"
                          "代码选取。"));
}

// Only the names that change are looked up; the keys they bring are checked as pasted keys are.
TEST_F(WrittenNamesTest, APasteLooksUpTheNamesItChangesAndChecksTheKeysTheyBring) {
  Document& list = bonuses({"0004|赵六|5", "0002|李四|3"});
  paste(list, 0, 1, "赵六\t7\r\n");
  EXPECT_EQ(shown(list), "0004|赵六|7; 0002|李四|3") << "赵六 is two people, but this row's is known";
  EXPECT_THAT(host.messages, IsEmpty());

  list.accessory.expofduplicatewheninput = to_gbk("编号");
  paste(list, 0, 1, "李四\r\n");
  EXPECT_EQ(shown(list), "0004|赵六|7; 0002|李四|3");
  EXPECT_THAT(host.messages, ElementsAre("发现被复制数据中字段[编号]有值0002重复,不可操作"));
}

TEST_F(WrittenNamesTest, FillingAndReplacingNamesMoveTheKeysWithThem) {
  Document& list = bonuses({"0001|张三|1", "0002|李四|2", "0003|王五|3"});
  mark_block(list, 0, 1, 2, 1);
  clearcolumn(list, FillKind::HeadValue);
  EXPECT_EQ(shown(list), "0001|张三|1; 0001|张三|2; 0001|张三|3");

  clearmarkblock(list);
  replace_in_column(list, 1, to_gbk("张三"), to_gbk("王五"));
  EXPECT_EQ(shown(list), "0003|王五|1; 0003|王五|2; 0003|王五|3");
  replace_in_column(list, 1, to_gbk("王五"), to_gbk("王六"));
  EXPECT_EQ(shown(list), "0003|王五|1; 0003|王五|2; 0003|王五|3");
  EXPECT_THAT(host.messages, ElementsAre(testing::StartsWith("第1行“王六”不是源记录集中的姓名；第2行“王六”")));

  mark_block(list, 1, 1, 2, 1);
  clearcolumn(list, FillKind::Blank);
  EXPECT_EQ(shown(list), "0003|王五|1; ||2; ||3");
}

TEST_F(WrittenNamesTest, WithoutASourceNamesStayAsPastedAndTheFirstTells) {
  Document& list = bonuses({"0001|张三|800"}, "");
  paste(list, 0, 1, "李四\t70\r\n王五\t5\r\n");
  paste(list, 0, 1, "王五\r\n");
  EXPECT_EQ(shown(list), "0001|王五|70; |王五|5");
  ASSERT_EQ(host.messages.size(), 1);
  EXPECT_THAT(host.messages[0], testing::StartsWith("“李四”作为姓名填入，本行的编号未随之填入。"));
}

// A column of names pasted from the people, row by row by the key: two people are called 赵六, the key says which.
TEST_F(WrittenNamesTest, ColumnsMatchedByTheKeyBringTheirNamesWithIt) {
  Document& list = bonuses({"0004|赵陆|5", "0003|王五|3"});
  Document& people = open(data_folder / "people.ry");
  markcolumn(people, 1);
  copy_marks(people, CopyKind::Copy);
  stand_on(list, 0, 1);
  host.answers = {Answer::Yes};
  insert_paste(list, InsertAt::After, [](const Table&, const Table&) { return std::nullopt; });
  EXPECT_EQ(shown(list), "0004|赵六|5; 0003|王五|3");
  EXPECT_THAT(host.messages, IsEmpty());
}

// Rows pasted in from a sheet without keys take them by their names; a row that brings its key keeps it.
TEST_F(WrittenNamesTest, RowsArrivingWithNamesButNoKeysTakeTheirElementsKeys) {
  Document& list = bonuses({"0001|张三|800"});
  Document& sheet = open("姓名 C(8), 金额 N(6)", {"李四|5", "钱八|6"});
  insert_rows(sheet, {0, 1}, list, 0);
  EXPECT_EQ(shown(list), "0001|张三|800");
  EXPECT_THAT(host.messages, ElementsAre(testing::StartsWith("第3行“钱八”不是源记录集中的姓名")));
  insert_rows(sheet, {0}, list, 0);
  EXPECT_EQ(shown(list), "0001|张三|800; 0002|李四|5");

  Document& keyed = open("编号 C(6), 姓名 C(8), 金额 N(6)", {"0005|赵六|9"});
  insert_rows(keyed, {0}, list, 1);
  EXPECT_EQ(shown(list), "0001|张三|800; 0002|李四|5; 0005|赵六|9");
}

// The keys that arriving names take meet the duplicate check, and a refused append adds no columns either.
TEST_F(WrittenNamesTest, RowsArrivingByNameMeetTheDuplicateCheckAndARefusalChangesNothing) {
  Document& list = bonuses({"0002|李四|3"});
  list.accessory.expofduplicatewheninput = to_gbk("编号");
  Document& sheet = open("姓名 C(8), 金额 N(6)", {"李四|5"});
  insert_rows(sheet, {0}, list, 0);
  EXPECT_EQ(shown(list), "0002|李四|3");
  EXPECT_THAT(host.messages, ElementsAre("发现被复制数据中字段[编号]有值0002重复,不可操作"));

  host.messages.clear();
  append_record_set(list, make_table("姓名 C(8), 备注 C(4)", {"钱八|x"}), {.add_fields = true});
  EXPECT_EQ(list.columns().size(), 3) << "no column for 备注";
  EXPECT_EQ(shown(list), "0002|李四|3");
  EXPECT_THAT(host.questions, IsEmpty()) << "refused before the question";
  EXPECT_THAT(host.messages, ElementsAre(testing::StartsWith("第2行“钱八”不是源记录集中的姓名")));
}

// Columns pasted by a key pair: a name of nobody keeps the other pasted columns out as well.
TEST_F(WrittenNamesTest, ARefusedNameColumnLeavesTheOtherColumnsOfThePasteUnwritten) {
  Document& list = bonuses({"0001|张三|800"});
  Document& sheet = open("行 C(1), 姓名 C(8), 部门 C(4)", {"a|钱八|三"});
  markcolumn(sheet, 1);
  markcolumn(sheet, 2);
  copy_marks(sheet, CopyKind::Copy);
  stand_on(list, 0, 2);
  host.answers = {Answer::Yes};
  insert_paste(list, InsertAt::After, [](const Table&, const Table&) { return std::string(); });
  EXPECT_EQ(structure_of(list.table()), "编号 C(6), 姓名 C(8), 金额 N(6)");
  EXPECT_EQ(shown(list), "0001|张三|800");
  EXPECT_FALSE(list.datachanged());
  EXPECT_THAT(host.messages, ElementsAre(testing::StartsWith("第1行“钱八”不是源记录集中的姓名")));
}

}  // namespace
}  // namespace quarn
