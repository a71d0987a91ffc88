/*
 * Links documents as master and child and checks which child rows remain shown as the master's
 * current row moves. A move filters the child by the master's key, and the child's own current row
 * then drives the next link. The fixture starts with units on its first row, a, so linking staff
 * shows its rows with key a at once. Later tests cover rows added to a child, input pending in it,
 * and editing the relations themselves.
 */
#include "editor/input/cell_moves.h"
#include "editor/relations/links.h"
#include "editor/relations/related_source.h"
#include "editor/relations/relation_editing.h"
#include "editor/row_insertion.h"
#include "support/editor/editor_test.h"

namespace quarn {
namespace {

class RelationsTest : public EditorTest {
 protected:
  // Adds a relation to the master and links it.
  void relate(Document& master, std::string_view own_key, Document& child, std::string_view related_key) {
    // The relation must be in the list before linking, since link_child takes its index.
    master.accessory.relationdbf.push_back({to_gbk(own_key), child.file.editpredbf.text(), to_gbk(related_key)});
    ASSERT_TRUE(link_child(master, master.accessory.relationdbf.size() - 1, child));
  }

  Document& units = open("K C(2)", {"a", "b", "c"});
  Document& staff = open("K C(5), N N(2)", {"b|1", "a|2", "*a|3", "b|4", "a|5"});
};

TEST_F(RelationsTest, AChainFollowsInDisplayOrder) {
  Document& pay = open("N N(6,2), P C(1)", {"5|x", "1|y", "2|z"});
  relate(units, "K", staff, "K");
  relate(staff, "N", pay, "N");
  EXPECT_EQ(shown(staff), "a|2; a|5");
  // The first shown staff row, a|2, selects in pay; 2 meets 2.00 because the keys are compared as
  // numbers.
  EXPECT_EQ(shown(pay), "2.00|z");

  move(units, 1, "K");
  EXPECT_EQ(shown(staff), "b|1; b|4");
  EXPECT_EQ(shown(pay), "1.00|y");
  move(units, 2, "K");
  EXPECT_EQ(shown(staff), "");
  EXPECT_EQ(shown(pay), "");

  staff.set_order({4, 3, 2, 1, 0});
  move(units, 0, "K");
  // With the order reversed a|5 comes first, so pay now follows 5 instead of 2.
  EXPECT_EQ(shown(staff), "a|5; a|2");
  EXPECT_EQ(shown(pay), "5.00|x");
  EXPECT_FALSE(staff.datachanged());
}

TEST_F(RelationsTest, AnInsertedRowStaysWithItsMasterRow) {
  relate(units, "upper(K)", staff, "upper(K)");
  move(units, 2, "K");
  EXPECT_FALSE(grid_adds_rows(staff));
  // Inserted while units stands on c, the row takes c as its K; that is why it disappears under a
  // and returns under c.
  insertrecord(staff, InsertAt::After);
  move(units, 0, "K");
  EXPECT_EQ(shown(staff), "a|2; a|5");
  move(units, 2, "K");
  EXPECT_EQ(shown(staff), "c|0");

  // One that is added while all rows are shown goes by its own key.
  staff.set_filter({});
  staff.add_records(make_table("K C(1), N N(1)", {"b|9"}));
  move(units, 1, "K");
  EXPECT_EQ(shown(staff), "b|1; b|4; b|9");
}

TEST_F(RelationsTest, WithoutKeysTheRowNumberMeetsTheRecordNumber) {
  units.set_order({2, 1, 0});
  relate(units, "", staff, "");
  EXPECT_EQ(shown(staff), "") << "the third record is deleted";
  // Reversing three rows leaves the middle one in place, so the second row meets staff's second
  // record.
  move(units, 1, "K");
  EXPECT_EQ(shown(staff), "a|2");
}

TEST_F(RelationsTest, ACycleFollowsEachLinkOnce) {
  relate(units, "K", staff, "K");
  // This makes units a child of its own child. Following has to end once both links are taken, or
  // a move would never return.
  relate(staff, "K", units, "K");
  EXPECT_EQ(shown(units), "a");
  EXPECT_TRUE(move(staff, 1, "K"));
  EXPECT_EQ(shown(staff), "a|2; a|5");
  close(units);
  EXPECT_FALSE(staff.master);
}

TEST_F(RelationsTest, TheChildsPendingInputGetsItsFormulas) {
  Document& child =
      open("K C(1), A N(2), B N(2)", {"a|1|2"}, {.efx = {formula(FormulaTrigger::CurrentRecord, "B=A*2")}});
  relate(units, "K", child, "K");
  move(child, 0, "A");
  enter_text(child, "7");
  // The 7 is still pending when its record leaves the view. It must be stored and the formula run
  // before that, giving B = 7*2 = 14.
  move(units, 1, "K");
  move(units, 0, "K");
  EXPECT_EQ(shown(child), "a|7|14");
}

TEST_F(RelationsTest, EditingKeepsLinksWithTheirRelationsAndCanBeUndone) {
  Document& other = open("K C(1)", {"a", "b"});
  relate(units, "K", staff, "K");
  relate(units, "K", other, "K");
  RelationEditing editing(units);
  editing.remove(0);
  EXPECT_FALSE(staff.master);
  // Removing the first relation shifts the second to index 0, and its link has to shift with it.
  EXPECT_EQ(linked_child(units, 0), &other);

  editing.undo_changes();
  move(units, 1, "K");
  EXPECT_EQ(shown(staff), "b|1; b|4");
  EXPECT_EQ(shown(other), "b");
  EXPECT_FALSE(units.datachanged());
}

TEST_F(RelationsTest, UnusableSourcesAreReported) {
  RelationEditing editing(units);
  EXPECT_FALSE(editing.admits_file(units.file.editpredbf));
  EXPECT_FALSE(editing.confirm(editing.add("missing")));
  // Index 0 is the relation added above, which stays in the list although it was not confirmed.
  EXPECT_FALSE(link_relation(units, 0, {}));
  EXPECT_THAT(host.messages,
              testing::ElementsAre("通知：不能自已关联自己", "无法解析记录集或不存在此数据表",
                                   testing::StartsWith("不存在关联数据表或无法解析关联记录集:missing\n")));
}

}  // namespace
}  // namespace quarn
