/*
 * Deletes marked rows and appends records from another table, then checks the rows left, the
 * questions asked and the messages given. Deletion needs rows that are both marked and shown, and
 * it asks before it acts, so the answers are queued first. Rows of element tables are not simply
 * dropped but destined for a partner table, which the message and the caption name.
 */
#include <gmock/gmock.h>

#include "editing_test.h"
#include "editops/rows/appending.h"
#include "editops/rows/row_deletion.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RowsTest : public EditingTest {};

TEST_F(RowsTest, DeletesOnlyTheMarkedRowsThatAreShown) {
  Document& list = open("A C(2)", {"a", "b", "c", "d"});
  mark_rows(list, {1});
  filter_out(list, {1});
  // The one marked row is hidden, so there is nothing to delete and the call just asks for marks.
  deleterecord(list);
  // Row 1 of the view is now c. The question counts one record although b is marked too, and b
  // survives the deletion.
  mark_rows(list, {1});
  host.answers = {Answer::No, Answer::Yes};
  deleterecord(list);
  EXPECT_FALSE(list.datachanged());
  deleterecord(list);
  EXPECT_EQ(held(list), "a; b; d");
  EXPECT_EQ(list.current().record, 0);
  EXPECT_EQ(host.questions.back(), "已标记1个记录,确认删除？");
  EXPECT_THAT(host.messages, ElementsAre("为保证安全,请先标记记录后再删除", "您所标记的记录已经删除"));
}

TEST_F(RowsTest, AnOptionLimitsDeletionToTheLastRow) {
  Document& list = open("A C(2)", {"a", "b"});
  list.accessory.options.set(EditOption::OnlyLastRecord);
  mark_rows(list, {0, 1});
  deleterecord(list);
  EXPECT_THAT(host.messages, ElementsAre("提示：只能删除标记的最后的记录。"));
  // Marking row 0 again unmarks it, which leaves the last row alone and makes the deletion
  // permissible.
  mark_rows(list, {0});
  host.answers = {Answer::Yes};
  deleterecord(list);
  EXPECT_EQ(held(list), "a");
}

TEST_F(RowsTest, DeletedElementsAreBoundForThePartnerTableEvenWhenTheMarksAreCleared) {
  Document& staff = open_elements("staff.ry", {"张三|1|100", "李四|2|200"});
  mark_rows(staff, {0});
  host.answers = {Answer::Yes};
  deleterecord(staff);
  EXPECT_THAT(host.messages.back(), HasSubstr("基本元素删除表:" + to_utf8((data_folder / "staff.del").text()) + "\n"));
  clearmarkblock(staff);
  // The destination was fixed when the row was deleted, so clearing the marks afterwards does not
  // lose it.
  EXPECT_EQ(staff.deleted_here().records(), Rows{0});
}

TEST_F(RowsTest, TheDeletionBarSaysWhereAnElementGoes) {
  settings.jbxx_basiccaption = "职工"_gbk;
  EXPECT_EQ(to_utf8(deletion_caption(open("编号 C(6)", {"1"}))), "删除所选记录");
  Document& staff = open_elements("staff.ry", {"张三|1|100", "李四||200"});
  EXPECT_EQ(to_utf8(deletion_caption(staff)), "将所选人员移入相应的删除职工表中");
  // The caption depends on the current row: this one has no 编号 by which the partner table could
  // hold it.
  stand_on(staff, 1);
  EXPECT_EQ(to_utf8(deletion_caption(staff)), "删除所选记录") << "a row without a key is just deleted";
  EXPECT_EQ(to_utf8(deletion_caption(open_elements("staff.del", {"王五|3|300"}))),
            "将所选人员移入相应的元素职工表中或删除");
}

TEST_F(RowsTest, AppendsNewKeysWithTheirFieldsAndFormulas) {
  Document& pay =
      open("编号 C(6), 序号 N(2)", {"1|1", "2|2"}, {.efx = {formula(FormulaTrigger::AddRecord, "序号=____记录号")}});
  use_element_fields();
  const Table hired = make_table("编号 C(4), 部门 C(4)", {"2|甲", "3|乙", "*4|丙"});
  host.answers = {Answer::Yes};
  // Key 2 exists and the record with key 4 is deleted, so one record is added. The keys match
  // although their fields differ in width. 部门 is new to the table and stays blank in the old rows,
  // and the formula numbers the new row 3.
  append_record_set(pay, hired, {.only_new_keys = true, .add_fields = true});
  EXPECT_EQ(shown(pay), "1|1|; 2|2|; 3|3|乙");
  EXPECT_THAT(host.questions, ElementsAre("准备录入记录1个"));

  append_record_set(pay, hired, {.only_new_keys = true});
  // This table has no key field, so no record of it can count as new.
  append_record_set(pay, make_table("部门 C(4)", {"丁"}), {.only_new_keys = true});
  EXPECT_THAT(host.messages, ElementsAre("无记录可录入", HasSubstr("未追加任何记录")));
  EXPECT_EQ(pay.table().row_count(), 3);
}

}  // namespace
}  // namespace quarn
