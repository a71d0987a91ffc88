// The grouping tree, the search bar and the condition dialog of the table editor.

#include <QTreeView>

#include "platform/files/file_operations.h"
#include "support/journey/editor_journey.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::HasSubstr;

// Works the table editor's tree, search bar and condition dialog by clicks, keys and menus, then
// compares the rows left in view, the node texts and the document's accessory. Tests that start
// from open_staff share its four rows, and their expected counts and sums follow from those. Calls
// such as document() and editor() go to the window in front, so a test with two tables takes a
// reference before it moves on to the other. Message boxes have to be answered in the order they
// come up, before the next step.
class PanesJourney : public EditorJourney {
 protected:
  Path open_staff(const Accessory& accessory = {}) {
    return open("城市 C(6), 组 C(4), 工资 N(6)", {"上海|甲|10", "北京|乙|20", "北京|甲|30", "广州||40"}, accessory);
  }
  // Because the table is saved first, closing it brings up no question, and what opens again comes
  // from the file.
  void save_and_reopen(const Path& file) {
    press("Ctrl+S");
    close_editor();
    open(file);
  }
  // Serves the tree dialog and the condition dialog alike, as both add an entry through the same
  // button. An expression that fails brings up its box after Command3, and the caller has to
  // answer it.
  void write_in_builder(std::string_view text) {
    click("新增");
    type(text);
    click("Command3");
  }
  void open_condition_dialog() {
    right_click_on(cell(0, "工资"));
    choose({"高级过滤", "条件过滤"});
  }

  QTreeView& tree() { return find<QTreeView>("oletreeview1"); }
  // An empty path gives the root, and {0, 1} the second child of the root's first child. Siblings
  // do not stand in row order: with the four staff rows grouped by 城市, 0 is 北京 and 2 is 上海.
  QModelIndex node(std::initializer_list<int> path) {
    QModelIndex index = tree().model()->index(0, 0);
    for (const int row : path) index = tree().model()->index(row, 0, index);
    return index;
  }
  std::string node_text(const QModelIndex& index) { return index.data().toString().toStdString(); }
  // QTreeView gives an empty rectangle for a node under a collapsed parent, so a nested node has
  // to be expanded before it is clicked here.
  void click_node(std::initializer_list<int> path) {
    click(tree(), tree().visualRect(node(path)).topLeft() + QPoint(30, 5));
  }
  void tree_menu(const std::string& bar) {
    right_click(tree(), {5, tree().viewport()->height() - 5});
    choose({bar});
  }
  void click_row(int row, Qt::KeyboardModifiers modifiers = {}) {
    auto& list = find<ListBox>("List1");
    click(list, list.visualRect(list.model()->index(row, 0)).center(), modifiers);
  }
};

TEST_F(PanesJourney, ATreeIsBuiltCheckedConvertedExportedAndKept) {
  const Path file = open_staff();
  // The column right-clicked here is the one the later question offers to sum.
  right_click_on(cell(0, "工资"));
  choose({"树型分组/隐藏"});
  write_in_builder("城市,组");
  click("确定退出");
  answer("是否同时汇总当前表中光标位置所在列：工资的值？", Answer::Yes);
  // Four records, and 10 + 20 + 30 + 40 = 100.
  EXPECT_EQ(node_text(node({})), "全部记录 (4)工资数值汇总值：100:城市,组");
  EXPECT_LE(tree().visualRect(node({})).right(), tree().viewport()->rect().right());

  tree_menu("全部展开");
  // Ticks add up: 北京/乙 brings the row with 20 and 上海 the row with 10, while 北京/甲 and 广州 stay out.
  click_node({0, 1});
  click_node({2});
  EXPECT_EQ(shown(), "上海|甲|10; 北京|乙|20");
  tree_menu("全部收缩");
  // 北京 stays expanded through both kinds of collapsing, as the ticked 乙 lies beneath it; 上海 is
  // ticked itself and has nothing ticked out of sight.
  act([&] { tree().collapse(node({0})); });
  EXPECT_TRUE(tree().isExpanded(node({0})));
  EXPECT_FALSE(tree().isExpanded(node({2})));

  tree_menu("当前的选中转成条件描述");
  click("转至条件过滤");
  tree_menu("当前的树型显示多级编号式导出至某文件");
  choose_file(data_folder / "tree.txt");
  expect_message("已形成文件");
  // Second group of the first city, with one record and the sum 20, indented by its level.
  EXPECT_THAT(to_utf8(read_file(context().files, data_folder / "tree.txt")), HasSubstr("\r\n    1.2 乙 (1)20\r\n"));

  save_and_reopen(file);
  // 20 + 30 for the two 北京 rows. The tree comes back with the file but its ticks do not filter, so
  // four rows are in view, and building it must not mark the table as changed.
  EXPECT_EQ(node_text(node({0})), "北京 (2)50");
  EXPECT_EQ(document().view().row_count(), 4u);
  EXPECT_FALSE(document().datachanged());
  tree_menu("隐藏树型分组显示");
  EXPECT_FALSE(is_open("oletreeview1"));
  open_condition_dialog();
  // A branch ticked in part names its groups, while one ticked whole needs just the city.
  EXPECT_EQ(to_utf8(find<ListBox>("List1").current_item()),
            R"(alltrim(城市)=="北京" and (alltrim(组)=="乙") or alltrim(城市)=="上海")");
  click("确定退出");
  EXPECT_EQ(shown(), "上海|甲|10; 北京|乙|20");
}

TEST_F(PanesJourney, TheContextMenuShowsTheWholeTreeAgain) {
  open_staff();
  // Hides the 广州 row before the tree is built, so the tree has 北京 at 0 and 上海 at 1.
  click_on(selector(3));
  press("Ctrl+H");
  right_click_on(cell(0, "工资"));
  choose({"树型分组/隐藏"});
  write_in_builder("城市");
  click("确定退出");
  answer("是否同时汇总", Answer::No);
  click_node({1});
  EXPECT_EQ(shown(), "上海|甲|10");
  EXPECT_EQ(tree().model()->data(node({1}), Qt::CheckStateRole).toInt(), Qt::Checked);
  right_click_on(cell(0, "工资"));
  choose({"显示全部树型分组范围内的记录"});
  // 广州 stays hidden: the menu item brings back the rows the tree was built from, not the whole
  // table.
  EXPECT_EQ(shown(), "上海|甲|10; 北京|乙|20; 北京|甲|30");
  EXPECT_EQ(tree().model()->data(node({1}), Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(PanesJourney, GroupingListsAreCopiedAndEdited) {
  open_staff();
  Document& other = document();
  open_staff({.treeviewexpression = "城市"_gbk});
  right_click_on(cell(0, "组"));
  choose({"树型分组/隐藏"});
  click("复制新增");
  click("编缉");
  fill("Edit1", "组");
  click("Command3");
  click("复制当前至其它打开表");
  choose({to_utf8(other.file.editpredbf.text())});
  expect_message("表的分支树的最后一项中");
  click("确定退出");

  EXPECT_EQ(node_text(node({})), "全部记录 (4):组");
  // The edited copy 组 has become the tree in use, which leaves 城市 among the others. The other
  // table receives 组 alone and counts as changed by it.
  EXPECT_EQ(to_utf8(document().accessory.treeviewexpothers), "城市\x02\x02");
  EXPECT_EQ(to_utf8(other.accessory.treeviewexpothers), "组\x02");
  EXPECT_TRUE(other.datachanged());
}

TEST_F(PanesJourney, AChildFollowsTheMastersTicksAndIsSearchedAmongItsOwnRows) {
  const Path towns = store("towns.dbf", make_table("地点 C(6), N N(1)", {"北京|1", "上海|1", "北京|2", "广州|3"}));
  open_staff({.relationdbf = {{"城市"_gbk, towns.text(), "地点"_gbk, true}},
              .tree_shown = true,
              .treeviewexpression = "城市"_gbk});
  expect_message("被关联窗口");
  EditorWindow& master = editor();
  // The related table opens along with the master and is the last window in the list.
  EditorWindow& child = *editors().windows().back();
  click_node({0});
  act([&] { shell().windows.show(child); });
  // Ticking 北京 in the master leaves the child its two 北京 rows.
  EXPECT_EQ(shown(), "北京|1; 北京|2");

  press("Ctrl+F");
  click_on(header("N"));
  click("过滤");
  fill("SEARCHTEXT", "1\n");
  EXPECT_EQ(shown(), "北京|1");
  act([&] { shell().windows.show(master); });
  click_node({2});
  act([&] { shell().windows.show(child); });
  // The text 1 is still in the bar. Searching again applies it to the rows the child has now, so
  // 上海|1 takes the place of 北京|1.
  click("SEARCHCOMMAND");
  EXPECT_EQ(shown(), "上海|1");
}

TEST_F(PanesJourney, AStoredTreeThatFailsIsReported) {
  // NOWHERE is no field of the table, so the stored tree cannot be built. Other boxes may come
  // first; the loop below confirms them until the one about the tree is up.
  open_staff({.tree_shown = true, .treeviewexpression = "NOWHERE"});
  while (!box_text().empty() && !box_text().starts_with("由于")) expect_message("");
  expect_message("由于树型目录表达式记算出错，请予调整");
  EXPECT_FALSE(is_open("oletreeview1"));
}

TEST_F(PanesJourney, TheBarSearchesBothWaysAndFiltersBySeveralValues) {
  open_staff({.tree_shown = true, .treeviewexpression = "组"_gbk});
  press("Ctrl+F");
  type("京\n");
  EXPECT_EQ(current_cell(), "1:城市");
  EXPECT_EQ(editor().grid().activetext().selected_text(), "京"_gbk);
  // The tree follows the cell found: row 1 belongs to 乙.
  EXPECT_EQ(node_text(tree().currentIndex()), "乙 (1)");
  click("SEARCHCOMMAND");
  EXPECT_EQ(text_in("SEARCHCOMMAND"), "搜索:城市(2)");
  click("SEARCHCOMMAND");
  expect_message("报告:已到表尾");
  click("SEARCHCOMMAND");
  // After the end is reported the search does not start over from the top, which would land on row
  // 1.
  EXPECT_EQ(current_cell(), "2:城市");

  click_on(header("组"));
  click("过滤");
  EXPECT_EQ(text_in("SEARCHCOMMAND"), "过滤:组");
  double_click(find("SEARCHTEXT"));
  click_row(0);
  // With Ctrl the last entry joins the first, and the filter takes rows that match either: 乙 and
  // the empty group.
  click_row(find<ListBox>("List1").count() - 1, Qt::ControlModifier);
  click("SEARCHCOMMAND");
  EXPECT_EQ(shown(), "北京|乙|20; 广州||40");
  // Typed text replaces the values picked before, and the filter looks at the whole table again,
  // not at the two rows it had left.
  fill("SEARCHTEXT", "甲\n");
  EXPECT_EQ(shown(), "上海|甲|10; 北京|甲|30");
  click("SEARCHCLOSE");
  EXPECT_FALSE(is_open("SEARCHTEXT"));
}

TEST_F(PanesJourney, TheSearchBoxPicksFromItsList) {
  open_staff();
  press("Ctrl+F");
  press("Alt+Down");
  // The initials gz pick 广州 from the list. This Enter just takes it into the box; the next one
  // searches.
  type("gz\n");
  EXPECT_EQ(text_in("SEARCHTEXT"), "广州");
  type("\n");
  EXPECT_EQ(current_cell(), "3:城市");

  click_on(header("组"));
  click("过滤");
  double_click(find("SEARCHTEXT"));
  // The second entry is no single group: it keeps the rows whose 组 is filled and drops 广州.
  click_row(1);
  click("SEARCHCOMMAND");
  EXPECT_EQ(shown(), "上海|甲|10; 北京|乙|20; 北京|甲|30");
}

TEST_F(PanesJourney, TheBarFindsAnElementByItsCode) {
  use_element_fields();
  open("编号 C(6), 姓名 C(8)", {"1|张三", "2|李四", "3|王五"});
  press("Ctrl+F");
  type("ls");
  // The list may be up once the code is typed or may need an Enter first; either way the next
  // Enter picks from it.
  if (!is_open("List1")) type("\n");
  type("\n");
  EXPECT_EQ(text_in("SEARCHTEXT"), "李四");
  click("SEARCHCOMMAND");
  EXPECT_EQ(document().current_row(), 1u);
}

TEST_F(PanesJourney, ConditionsRefuseWarnAndFilterAfterReopening) {
  const Path file = open_staff();
  open_condition_dialog();
  write_in_builder("工资>900");
  click("Check5");
  click("Check3");
  EXPECT_EQ(text_in("Edit1"), "工资,");
  fill("Text1", "太高");
  click("确定退出");
  // No wage is above 900, yet the table is not left empty.
  EXPECT_EQ(document().view().row_count(), 4u);

  open_condition_dialog();
  write_in_builder("工资>25");
  // A new condition must not inherit the note of the one before it.
  EXPECT_EQ(text_in("Text1"), "");
  click("Check5");
  click("确定退出");
  EXPECT_EQ(shown(), "北京|甲|30; 广州||40");

  save_and_reopen(file);
  click_on(cell(0, "工资"));
  expect_message("检测到第4记录符合条件:工资>25");
  open_condition_dialog();
  click("删除");
  click("删除");
  // Closing the window instead of leaving by 确定退出 drops both deletions, which the two entries
  // typed below prove.
  act([&] { front().close(); });
  EXPECT_FALSE(document().datachanged());
  // 26 is above 25 but not above 900, so just the second condition speaks up. 901 meets both, and
  // the one noted 太高 asks.
  type_into(0, "工资", "26\n");
  EXPECT_THAT(box_text(), HasSubstr("工资>25"));
  press("Return");
  type_into(1, "工资", "901\n");
  answer("太高", Answer::No);
  // Answering No leaves the table barred from saving.
  EXPECT_FALSE(editor().dbfcanbesaved());
}

TEST_F(PanesJourney, AConditionThatFailsNamesItsTable) {
  const Path file = open_staff();
  open_condition_dialog();
  // aA is no field, so the condition fails as soon as it is accepted.
  write_in_builder("工资>aA");
  EXPECT_THAT(box_text(), HasSubstr("正在计算数据表:<<" + file.text() + ">>"));
  expect_message("");
  answer("是否强制退出", Answer::No);
}

TEST_F(PanesJourney, AConditionIsDuplicatedEditedAndCopied) {
  open_staff();
  Document& other = document();
  open_staff({.econdix = {{.condition = "工资>25"_gbk, .note = "高"_gbk}}});
  open_condition_dialog();
  click("复制新增");
  click("编缉");
  fill("Edit1", "工资>35");
  click("Command3");
  click("Command6");
  // The third field is 工资, which ends up in the copy's trigger_fields.
  click_row(2);
  click("choose");
  click("确认");
  click("复制当前至其它打开表");
  choose({to_utf8(other.file.editpredbf.text())});
  expect_message("第1项中");
  click("确定退出");

  // 40 is the one wage above 35, so the edited copy filters, not the original with 25.
  EXPECT_EQ(shown(), "广州||40");
  EXPECT_EQ(document().accessory.econdix.size(), 2);
  const SavedCondition& copy = other.accessory.econdix.at(0);
  EXPECT_EQ(to_utf8(copy.condition + "|" + copy.note + "|" + copy.trigger_fields), "工资>35|高|工资");
}

TEST_F(PanesJourney, AConditionMarksRowsThroughItsKeyPair) {
  store("limits.dbf", make_table("地点 C(6), 上限 N(6)", {"北京|25", "上海|25", "广州|25"}));
  open_staff({.econdix = {{.condition = "工资>0"_gbk}, {.condition = "工资><<limits>>.上限"_gbk}}});
  open_condition_dialog();
  // The first condition, 工资>0, names no record set, so there is nothing to pair keys with.
  double_click(find("Edit2"));
  expect_message("无法析出条件中所含记录集");
  click_row(1);
  double_click(find("Edit2"));
  fill("Combo1", "城市");
  fill("Combo2", "地点");
  click("Command1");
  EXPECT_EQ(text_in("Edit2"), "城市<=>地点");
  click("Check4");
  click("确定退出");
  EXPECT_EQ(document().view().row_count(), 4u);
  // Marking leaves the four rows in view. Each city has the limit 25, so 30 and 40 are marked, at
  // records 2 and 3 counted from 0.
  EXPECT_EQ(marked_shown_records(document()), (Rows{2, 3}));
}

}  // namespace
}  // namespace quarn
