// The formula window, related windows and drop-down lists of an editor.
#include <QMdiSubWindow>
#include <QScreen>

#include "editor/relations/links.h"
#include "editor/row_insertion.h"
#include "platform/files/file_system.h"
#include "support/journey/editor_journey.h"
#include "ui/core/window_list.h"
#include "ui/definitions/expression_builder.h"
#include "ui/editor/grid/data_grid.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class LinkedWindowsJourney : public EditorJourney {
 protected:
  void command(GridCommand which) {
    act([this, which] { editors().grid_commands.run(which, editor(), document().current().column); });
  }
  void bring_up(EditorWindow& window) {
    act([&] { shell().windows.show(window); });
  }
  void enter_in_builder(std::string_view text) {
    fill("Edit1", text);
    click("好了");
  }
  // Saves the current editor, closes it and opens its file again.
  void reopen() {
    // The path is copied first, as editor() no longer means this window once it is closed. Saving
    // before closing is what lets the settings come back with the file.
    const Path file = editor().file();
    press("Ctrl+S");
    close_editor();
    open(file);
  }
  std::vector<std::string> items_of(std::string_view name) {
    const auto& list = find<ListBox>(name);
    std::vector<std::string> items;
    for (int row = 0; row < list.count(); ++row) items.push_back(to_utf8(list.item(row)));
    return items;
  }
  void double_click_row(std::string_view name, int row) {
    auto& list = find<ListBox>(name);
    // The click goes to the middle of the row's rectangle, so the row has to be in sight.
    double_click(list, list.visualRect(list.model()->index(row, 0)).center());
  }
  static std::string shown_in(EditorWindow& window) { return text_of(window.document().visible_records()); }

  Path store_staff() { return store("staff.dbf", make_table("K C(1), N N(1)", {"b|1", "a|2", "b|3"})); }
  // Opens a master on its last row, with the staff as its child.
  void open_master() {
    // The values are the master's key, the child table, the child's key and whether it opens with
    // the master. The master stands on b, so the child shows b|1 and b|3.
    open("K C(1)", {"a", "b"}, {.relationdbf = {{"K", store_staff().text(), "K", true}}});
    expect_message("被关联窗口将在当前编缉窗口的下层被打开");
  }
};

TEST_F(LinkedWindowsJourney, AFormulaGroupIsWrittenRunAndKept) {
  open("A N(3), B N(3)", {"1|0", "2|0"});
  command(GridCommand::Formulas);
  click("计算");
  expect_message("未发现公式或公式中应含有=号");
  click("编缉公式");
  enter_in_builder("B=A*2");
  EXPECT_FALSE(is_open("trigger_fields"));
  click("计算");
  expect_message("操作记录数:2个记录\n计算公式：B=A*2");
  EXPECT_EQ(shown(), "1|2; 2|4");
  EXPECT_NE(text_in("last_run"), "");

  fill("remark", "加倍");
  // A group run by hand shows no trigger fields. Down picks the next trigger, which has them and
  // makes the formula run by itself after reopening: 5 gives 10, while row 1 is left alone.
  act([this] { find("trigger").setFocus(); });
  press("Down");
  EXPECT_TRUE(is_open("trigger_fields"));
  click("退出");
  reopen();
  type_into(0, "A", "5\n");
  EXPECT_EQ(shown(), "5|10; 2|4");
  EXPECT_EQ(to_utf8(document().accessory.efx.at(0).remark), "加倍");
}

TEST_F(LinkedWindowsJourney, GroupsAreCheckedCopiedAndDeleted) {
  open("A N(3)", {"1"});
  EditorWindow& other = editor();
  open("A N(3)", {"1"}, {.efx = {formula(FormulaTrigger::CurrentRecord, "a=7")}});
  command(GridCommand::Formulas);
  // Field names are matched by case: the table has A, not a. The run is still reported, and the
  // group's trigger has turned to manual.
  click("计算");
  expect_message("字段:a 在当前数据表中未发现");
  expect_message("操作记录数");
  EXPECT_EQ(text_in("trigger"), "手工全记录");

  click("复制插入");
  EXPECT_THAT(items_of("groups"), ElementsAre("a=7", "a=7", ""));
  click("复制当前至其它打开表");
  choose({to_utf8(other.file().text())});
  expect_message("表的相应功能的第1项中");
  EXPECT_TRUE(other.document().datachanged());
  EXPECT_EQ(other.document().accessory.efx.at(0).items, "a=7");
  // There are two groups and a last empty entry; the third click has no group left to delete and
  // must leave the empty entry standing.
  for (int group = 0; group < 3; ++group) click("删除");
  EXPECT_THAT(items_of("groups"), ElementsAre(""));
  EXPECT_TRUE(document().plan.empty());
}

TEST_F(LinkedWindowsJourney, AnAutomaticGroupGetsItsKeysAndTriggersAndRunsOverAllRows) {
  store("rates.dbf", make_table("J C(1), R N(1)", {"b|2", "a|1"}));
  open("K C(1), N N(1)", {"a|0", "b|0"}, {.efx = {formula(FormulaTrigger::CurrentRecord, "N=<<rates>>.R")}});
  command(GridCommand::Formulas);
  click("pick_key_pair");
  fill("Combo1", "K");
  fill("Combo2", "J");
  click("Command1");
  click("pick_trigger_fields");
  double_click_row("List1", 0);
  click("确认");
  // The rows of rates stand as b, a, against a, b here, so it is the key pair K<=>J that brings 1
  // to a and 2 to b.
  click("计算");
  expect_message("N=<<rates>>.R");
  EXPECT_EQ(shown(), "a|1; b|2");
  const FormulaGroup& group = document().accessory.efx.at(0);
  EXPECT_EQ(group.key_pair + " " + group.trigger_fields, "K<=>J K");
}

TEST_F(LinkedWindowsJourney, TheFormulaWindowAndItsBuilderCloseWithTheEditor) {
  open("A N(3)", {"1"});
  EditorWindow& window = editor();
  command(GridCommand::Formulas);
  EXPECT_FALSE(editors().grid_commands.enabled(GridCommand::Formulas, window));
  // QPointer turns null when the widget is destroyed, so it tells a closed form from a hidden one.
  const QPointer<QWidget> form = &find("FORMULAFORM");
  click("编缉公式");
  act([&] { window.close(); });
  EXPECT_FALSE(form);
  EXPECT_EQ(formulavar(), nullptr);
}

// A click on a column header types the field's name into the builder.
TEST_F(LinkedWindowsJourney, TheFormulaBuilderLeavesTheEditorsHeadersInSightOnTheScreen) {
  open("A N(3), B N(3)", {"1|0"});
  QMdiSubWindow& frame = *WindowList::frame_of(editor());
  const QWidget& area = *frame.parentWidget();
  // The frame is tried at the top and at the bottom of the area, so that one fixed place for the
  // builder would not do for both.
  for (const int top : {0, area.height() - frame.height()}) {
    act([&] { frame.move(0, top); });
    command(GridCommand::Formulas);
    click("编缉公式");
    const DataGrid& grid = editor().grid();
    // Both rectangles must be in screen coordinates to be compared. An empty header rectangle
    // would intersect nothing and pass, hence the check for it below.
    const QRect headers = grid.header_area().translated(grid.mapToGlobal(QPoint()));
    const QWidget& builder = find("jljtj");
    EXPECT_FALSE(headers.isEmpty());
    EXPECT_FALSE(builder.frameGeometry().intersects(headers)) << top;
    EXPECT_TRUE(builder.screen()->availableGeometry().contains(builder.frameGeometry())) << top;
    act([] { formulavar()->cancel(); });
    click("退出");
  }
}

TEST_F(LinkedWindowsJourney, AChildIsLinkedFollowsAndIsOpenedWithItsMaster) {
  const Path staff = store_staff();
  open("K C(1)", {"a", "b"});
  EditorWindow& master = editor();
  command(GridCommand::Relations);
  click("新增");
  click("take");
  choose_file(staff);
  double_click(find("key_pair"));
  fill("Combo1", "K");
  fill("Combo2", "K");
  click("Command1");
  EXPECT_EQ(text_in("key_pair"), "K<=>K");
  click("open_with_table");
  click("确认(该关联)并退出");
  expect_message("被关联窗口将在当前编缉窗口的下层被打开");

  // The child opens beneath, so the master is still current and the Up below moves it: its row a
  // leaves one staff row in the child.
  ASSERT_EQ(&editor(), &master);
  EditorWindow& child = *editors().windows().back();
  EXPECT_EQ(shown_in(child), "b|1; b|3");
  press("Up");
  EXPECT_EQ(shown_in(child), "a|2");

  // The master comes back on its last row, b, and with one child, not two.
  reopen();
  expect_message("被关联窗口");
  ASSERT_EQ(editors().windows().size(), 2);
  EXPECT_EQ(shown_in(*editors().windows().back()), "b|1; b|3");
}

TEST_F(LinkedWindowsJourney, WhatIsTypedIntoAnInsertedChildRowSurvivesTheMastersMove) {
  open_master();
  EditorWindow& master = editor();
  EditorWindow& child = *editors().windows().back();
  bring_up(child);
  act([&] { insertrecord(child.document(), InsertAt::After); });
  // Only N is typed; K gets b from the link. The master's move away filters the child anew with
  // the 9 not yet confirmed by a key, and coming back must find it.
  type_into(1, "N", "9");
  act([&] { master.grid().move_by(MoveKey::Up); });
  act([&] { master.grid().move_by(MoveKey::Down); });
  EXPECT_EQ(shown_in(child), "b|1; b|9; b|3");

  act([&] { master.close(); });
  // Cancel keeps the changed child open on its own, without a master.
  answer("", Answer::Cancel);
  ASSERT_THAT(editors().windows(), ElementsAre(&child));
  EXPECT_FALSE(child.document().master);
}

TEST_F(LinkedWindowsJourney, AClosedChildIsLinkedAnewAndAPausedOneStays) {
  open_master();
  act([this] { editors().windows().back()->close(); });
  press("Up");
  command(GridCommand::Relations);
  double_click_row("relations", 0);
  EXPECT_THAT(items_of("relations"), ElementsAre(testing::StartsWith("(正在关联中)")));
  click("编缉");
  expect_message("正处于打开和被关联状态");
  click("暂停关联退出");

  // After the pause the child no longer follows: the master goes to b and closes, and the child
  // still shows a|2.
  press("Down");
  close_editor();
  EXPECT_EQ(shown(), "a|2");
}

TEST_F(LinkedWindowsJourney, ARecordSetAndAReadOnlyTableServeAsChildren) {
  const Path staff = store_staff();
  context().files.set_permissions(staff, 0444);
  open("K C(1)", {"a", "b"}, {.relationdbf = {{"K", "<<%<<staff>>,N>>", "K", true}, {"K", staff.text(), "K", true}}});
  expect_message("被关联窗口");
  // Further messages may come before the notice for the second link, so the loop below takes them
  // one by one until that notice is on top.
  expect_message("不能编缉该文件:");
  while (!box_text().starts_with("被关联窗口")) expect_message("");
  expect_message("被关联窗口");

  const Document& sorted = *linked_child(document(), 0);
  const Document& read_only = *linked_child(document(), 1);
  EXPECT_THAT(sorted.file.fileproperty, testing::HasSubstr("<<%<<staff>>,N>>"));
  EXPECT_EQ(text_of(sorted.visible_records()), "b|1; b|3");
  EXPECT_TRUE(read_only.file.fileisreadonly);
  press("Up");
  EXPECT_EQ(text_of(read_only.visible_records()), "a|2");
}

TEST_F(LinkedWindowsJourney, ANameIsTypedByItsCode) {
  use_element_fields();
  store("people.dbf", make_table("姓名 C(8), 编号 C(6), 部门 C(4)", {"*张三丰|0|", "张三丰|1|武当", "赵四凤|2|峨眉"}));
  open("姓名 C(8), 编号 C(6), 部门 C(4)", {"", ""});
  command(GridCommand::SourceRecordSet);
  enter_in_builder("<<people>>");
  reopen();

  // Codes are the first letters of the pinyin, so zsf fits both 张三丰 and 赵四凤. The name with a star
  // is not offered.
  type_into(0, "姓名", "zsf");
  EXPECT_THAT(items_of("List1"), ElementsAre("1 张三丰", "2 赵四凤"));
  // The number picks the entry, and the fields of the same name, 编号 and 部门, are filled from its
  // row.
  type("2");
  EXPECT_EQ(shown(), "赵四凤|2|峨眉; ||");
  type("xyz");
  expect_message("无此姓名的输入代码");
  type("zs\n");
  press("Esc");
  EXPECT_EQ(cell_box_text(), "赵四凤");

  // With these set, a single match is taken without a list and the current cell goes down a row.
  document().accessory.onlyonethennotlist = document().accessory.autodownarrowafterinput = true;
  type("张\n");
  EXPECT_EQ(shown(), "张三丰|1|武当; ||");
  EXPECT_EQ(current_cell(), "1:姓名");
}

TEST_F(LinkedWindowsJourney, ValuesArePickedFromEachKindOfList) {
  store_staff();
  open("A C(4), B C(2), C C(4), D C(1)", {"人事", "财务"});
  command(GridCommand::QuickInputLists);
  enter_in_builder("*B=字符串列表(\"20,10\"),C=*A,D=<<staff>>.K");
  reopen();

  press("Alt+Down");
  EXPECT_THAT(items_of("List1"), ElementsAre("财务", "人事"));
  // The list is in pinyin order; r goes to 人事, Enter takes it and Tab moves on to B.
  type("r\n\t");
  press("Alt+Down");
  // The string list keeps its given order 20, 10, so index 1 is 10.
  double_click_row("List1", 1);
  type("\t");
  press("Alt+Up");
  // Both rows of A now hold 人事, and a value is listed once.
  EXPECT_THAT(items_of("List1"), ElementsAre("人事"));
  press("Down");
  type(" ");
  EXPECT_FALSE(is_open("List1"));
  click_on(cell(1, "D"));
  click_on(cell(1, "D"));
  EXPECT_THAT(items_of("List1"), ElementsAre("a", "b"));
  double_click_row("List1", 1);
  EXPECT_EQ(shown(), "人事|||; 人事|10|人事|b");
}

}  // namespace
}  // namespace quarn
