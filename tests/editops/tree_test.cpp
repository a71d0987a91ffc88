/*
 * Groups the shown records of a table into a tree by a list of expressions, then checks and
 * unchecks nodes and compares the rows that the view shows. The tree is attached to its document
 * and remembers the rows it was built from; checks choose among those rows until it is rebuilt or
 * the master's row changes. Nodes are addressed by child positions, which follow the sort order of
 * the groups and so can shift after a rebuild. Further tests turn a selection into a filter
 * condition and store the lists of expressions.
 */
#include "editops/editing_test.h"
#include "editops/tree/document_tree.h"
#include "editops/tree/tree_texts.h"
#include "editor/relations/links.h"

namespace quarn {
namespace {

class TreeTest : public EditingTest {
 protected:
  Document& open_staff(const Accessory& accessory = {}) {
    return open("城市 C(6), 组 C(4), 工资 N(6,1)",
                {"上海|甲|10", "北京|乙|20", "北京|甲|30", "北京|乙|40.5", "上海||0"}, accessory);
  }
  // The tree belongs to the document, so building again on the same document reuses the same
  // object and earlier references refer to the new grouping.
  static DocumentTree& build(Document& document, std::string_view stored) {
    DocumentTree& tree = document.attachment<DocumentTree>();
    EXPECT_TRUE(tree.displayeditdbftree(TreeExpression::parse(to_gbk(stored))));
    return tree;
  }
  static std::string outline(const DocumentTree& tree) { return to_utf8(tree_outline(*tree.groups())); }
  // The node that is reached from the root through the children at these positions.
  static GroupTree::Node node(const DocumentTree& tree, std::initializer_list<int> path) {
    GroupTree::Node node = GroupTree::kRoot;
    for (const int position : path) node = tree.groups()->children(node)[position];
    return node;
  }
};

TEST_F(TreeTest, GroupsInPinyinOrderWithCountsAndTotals) {
  Document& staff = open_staff();
  // The part after \x03 is totalled per node: 乙 in 北京 has 20 + 40.5 = 60.5. An empty group value
  // sorts first.
  EXPECT_EQ(outline(build(staff, "城市,组\x03工资")),
            "\r\n 全部记录 (5)工资数值汇总值：100.5:城市,组"
            "\r\n  1 北京 (3)90.5\r\n    1.1 甲 (1)30.0\r\n    1.2 乙 (2)60.5"
            "\r\n  2 上海 (2)10.0\r\n    2.1  (1)0.0\r\n    2.2 甲 (1)10.0");
  // A leading \x01 counts nonblank values instead of adding them up. The F group has three records
  // but a count of 2, because one of them has no 组.
  EXPECT_EQ(outline(build(staff, "工资>25\x03\x01组")),
            "\r\n 全部记录 (5)组的非空值汇总个数：4:工资>25\r\n  1 F (3)2\r\n  2 T (2)2");

  filter_out(staff, {0, 1, 2, 3, 4});
  // With no rows left, a total over a field that does not exist still lets the tree be built.
  EXPECT_EQ(outline(build(staff, "城市,组\x03已删字段")), "\r\n 全部记录 (0):城市,组");
}

TEST_F(TreeTest, ChecksSpreadAndChooseAmongTheRowsThatWereShown) {
  Document& staff = open_staff();
  filter_out(staff, {3});
  DocumentTree& tree = build(staff, "城市,组");
  const auto root_check = [&] { return tree.groups()->check(GroupTree::kRoot); };

  tree.nodecheckevent(node(tree, {0, 1}), true);
  EXPECT_EQ(shown(staff), "北京|乙|20.0");
  tree.nodecheckevent(node(tree, {1}), true);
  tree.nodecheckevent(node(tree, {1}), false);
  EXPECT_EQ(root_check(), NodeCheck::Partly);

  unfiltercondi(staff, Inverted::TreeSelection);
  EXPECT_EQ(staff.view().shown(), (Rows{0, 2, 4}));
  // The last argument names the record whose group the new one joins, here 上海 of record 0.
  // Unchecking 北京 therefore leaves record 5 shown.
  staff.add_blank_records(1, kNoRow, 0);
  tree.nodecheckevent(node(tree, {0}), false);
  EXPECT_EQ(staff.view().shown(), (Rows{0, 4, 5}));
  tree.nodecheckevent(node(tree, {0}), true);
  EXPECT_EQ(root_check(), NodeCheck::Checked);
  // Record 3 was filtered out before the tree was built, so even a fully checked tree does not
  // bring it back.
  EXPECT_FALSE(staff.view().shows(3));

  tree.nodecheckevent(GroupTree::kRoot, false);
  EXPECT_EQ(shown(staff), "");
  tree.rebuild();
  EXPECT_EQ(staff.view().row_count(), 6u);

  // After the rebuild the blank record forms a group of its own that sorts first, which moves 北京
  // from position 0 to 1. Record 3 is among its rows now, since the rebuild took in all six.
  tree.nodecheckevent(node(tree, {1}), true);
  tree.hide();
  EXPECT_EQ(staff.view().shown(), (Rows{1, 2, 3}));
  EXPECT_EQ(staff.view().filter().form, FilterForm::Condition);
}

TEST_F(TreeTest, DeeperLevelsKeepTheValuesAndChecksFromBeforeTheyWereOpened) {
  Document& staff = open_staff();
  DocumentTree& tree = build(staff, "城市,组,工资>25\x03工资");
  // These edits come after the build but before the lower levels are looked at. Record 1 must
  // still be found under 乙 and F, from its old values 乙 and 20, not under x and T.
  staff.set_value({1, 1}, "x");
  staff.set_value({1, 2}, 99);
  tree.nodecheckevent(node(tree, {0}), true);
  staff.add_blank_records(1, kNoRow, 3);

  // The node keeps its count of 2 although record 5 has joined it.
  EXPECT_EQ(to_utf8(tree.groups()->text(node(tree, {0, 1}))), "乙 (2)60.5");
  EXPECT_EQ(tree.groups()->leaf_of(5), node(tree, {0, 1, 1}));
  tree.nodecheckevent(tree.groups()->leaf_of(1), false);
  EXPECT_EQ(staff.view().shown(), (Rows{2, 3, 5}));
}

TEST_F(TreeTest, ARelatedWindowsTreeGroupsTheRecordsOfTheMastersRow) {
  Document& staff = open("K C(1)", {"a", "b"});
  Document& pay = open("K C(1), 月 C(2), N N(1)", {"a|01|1", "b|02|2", "a|02|3", "b|01|4", "b|02|5"});
  staff.accessory.relationdbf.push_back({"K", pay.file.editpredbf.text(), "K"});
  ASSERT_TRUE(link_child(staff, 0, pay));
  DocumentTree& tree = build(pay, "月");
  EXPECT_EQ(outline(tree), "\r\n 全部记录 (2):月\r\n  1 01 (1)\r\n  2 02 (1)");
  tree.nodecheckevent(node(tree, {1}), true);
  EXPECT_EQ(shown(pay), "a|02|3");

  move(staff, 1, "K");
  EXPECT_EQ(shown(pay), "b|02|2; b|01|4; b|02|5");
  EXPECT_EQ(outline(tree), "\r\n 全部记录 (3):月\r\n  1 01 (1)\r\n  2 02 (2)");
  // Moving the master regrouped the child's rows and dropped the earlier selection, so the node
  // has to be checked again.
  tree.nodecheckevent(node(tree, {1}), true);
  EXPECT_EQ(shown(pay), "b|02|2; b|02|5");

  pay.add_blank_records(1, kNoRow, 0);
  move(staff, 0, "K");
  EXPECT_EQ(outline(tree), "\r\n 全部记录 (2):月\r\n  1 01 (1)\r\n  2 02 (1)");
}

TEST_F(TreeTest, TheSelectionsConditionIsMetByExactlyItsRows) {
  // The quote inside a"b, the blank name and the blank dates are values that the condition text
  // must be able to express.
  Document& table = open("名 C(8), 数 N(4), 日 D", {"a\"b|1|2024.01.05", "a\"b|-2|", "|3|2024.01.05", "c|9|", "c|3|"});
  for (const char* list : {"名,数", "数<0 or 数>5,日", "日,倍=数*2", "数>0 and 数<5,名+'x'"}) {
    for (const int first : {0, 1}) {
      SCOPED_TRACE(list);
      show_all_rows(table);
      DocumentTree& tree = build(table, list);
      tree.nodecheckevent(node(tree, {first}), true);
      tree.nodecheckevent(node(tree, {1 - first, 0}), true);
      const Rows checked = table.view().shown();
      const std::string condition = tree_selection_condition(*tree.groups());
      // Puts back the rows the tree was built from, so that the condition has to find the
      // selection by itself.
      show_tree_base(table);
      ASSERT_TRUE(filtercondi(table, condition));
      EXPECT_EQ(table.view().shown(), checked) << to_utf8(condition);
    }
  }
}

TEST_F(TreeTest, TheCurrentListKeepsItsPlaceAmongTheOthers) {
  // Each stored list ends with \x02, and an empty entry holds the place of the current one, giving
  // A, B, C. The literal is split because C is a hex digit and would be read into the escape
  // before it.
  Document& staff = open_staff({.treeviewexpression = "B\x03X",
                                .treeviewexpothers = "A\x02\x02"
                                                     "C\x02"});
  TreeLists lists = stored_tree_lists(staff.accessory);
  EXPECT_THAT(lists.lists, testing::ElementsAre("A", "B", "C"));
  EXPECT_EQ(store_tree_lists(staff, lists), "B");
  EXPECT_FALSE(staff.datachanged());

  lists.current = 2;
  EXPECT_EQ(store_tree_lists(staff, lists), "C");
  EXPECT_EQ(staff.accessory.treeviewexpothers,
            "A\x02"
            "B\x02\x02");
  EXPECT_TRUE(staff.datachanged());
  // Without an empty entry or a current expression there is no current list.
  EXPECT_EQ(stored_tree_lists({.treeviewexpothers = "A\x02"}).current, std::nullopt);
}

}  // namespace
}  // namespace quarn
