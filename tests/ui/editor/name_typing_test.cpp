// Names typed into a table that takes its elements' keys with their names, whichever way the cell is left.
#include <QApplication>
#include <QClipboard>

#include "support/journey/editor_journey.h"
#include "ui/editor/grid/data_grid.h"
#include "ui/widgets/list_box.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class NameTypingJourney : public EditorJourney {
 protected:
  void SetUp() override {
    EditorJourney::SetUp();
    use_element_fields();
    store("people.ry", make_table("编号 C(6), 姓名 C(8)", {"0001|张三", "0002|李四", "0003|张山", "0004|王五"}));
  }

  // A bonus table whose names come from the people, with one row for 张三.
  Path open_bonuses(std::string_view source = "<<people.ry>>") {
    return open("编号 C(6), 姓名 C(8), 金额 N(6)", {"0001|张三|800"}, {.editfromdbf = to_gbk(source)});
  }

  std::vector<std::string> listed() {
    const auto& list = find<ListBox>("List1");
    std::vector<std::string> items;
    for (int row = 0; row < list.count(); ++row) items.push_back(to_utf8(list.item(row)));
    return items;
  }
};

TEST_F(NameTypingJourney, ANameOrCodeLeftByAnyMoveFillsTheRowFromTheSource) {
  const Path bonuses = open_bonuses();
  type_into(0, "姓名", "李四\t");
  EXPECT_EQ(shown(), "0002|李四|800") << "a name typed over another person's takes its own key";
  EXPECT_EQ(current_cell(), "0:金额");

  press("Down");
  type_into(1, "姓名", "ww");
  click_on(cell(1, "金额"));
  type("70");
  type_into(1, "姓名", "zs");
  press("Shift+Tab");
  EXPECT_EQ(current_cell(), "1:姓名") << "several match, and the list holds the cell";
  EXPECT_THAT(listed(), ElementsAre("1 张三", "2 张山"));
  type("1");
  press("Up");
  press("Ctrl+S");
  EXPECT_THAT(rows_of(stored(bonuses)), ElementsAre("0002|李四|800", "0001|张三|70"));
}

// A row whose name and key part company, as rows typed before could, is put right by typing the name again.
TEST_F(NameTypingJourney, ANameTypedAgainAsItStandsTakesItsOwnKey) {
  const Path bonuses = open("编号 C(6), 姓名 C(8), 金额 N(6)", {"0001|李四|800"}, {.editfromdbf = "<<people.ry>>"});
  type_into(0, "姓名", "李四\t");
  EXPECT_EQ(shown(), "0002|李四|800");
  press("Ctrl+S");
  EXPECT_THAT(rows_of(stored(bonuses)), ElementsAre("0002|李四|800"));
}

// As Enter on an empty name cell does, so that no key is left without its name.
TEST_F(NameTypingJourney, ANameErasedAndLeftByAnyMoveEmptiesWhatTheSourceFilled) {
  const Path bonuses = open("编号 C(6), 姓名 C(8), 金额 N(6)", {"0001|张三|800", "0002|李四|400"},
                            {.editfromdbf = "<<people.ry>>"});
  type_into(0, "姓名", "");
  press("Delete");
  press("Tab");
  EXPECT_EQ(current_cell(), "0:金额");
  type_into(1, "姓名", "");
  press("Delete");
  click_on(cell(0, "金额"));
  press("Ctrl+S");
  EXPECT_THAT(rows_of(stored(bonuses)), ElementsAre("||800", "||400"));
}

TEST_F(NameTypingJourney, SavingOrClosingWhileANameIsTypedLooksItUpFirst) {
  const Path bonuses = open_bonuses();
  type_into(0, "姓名", "张");
  press("Ctrl+S");
  EXPECT_THAT(listed(), ElementsAre("1 张三", "2 张山"));
  EXPECT_THAT(rows_of(stored(bonuses)), ElementsAre("0001|张三|800")) << "nothing is saved while the list is open";
  press("Esc");
  EXPECT_EQ(cell_box_text(), "张三");

  for (const char* key : {"Ctrl+S", "Down"}) {
    type_into(0, "姓名", "赵六");
    press(key);
    expect_message("无此姓名的输入代码");
    EXPECT_EQ(cell_box_text(), "张三") << key;
  }
  EXPECT_EQ(shown(), "0001|张三|800");
  EXPECT_EQ(current_cell(), "0:姓名");

  type_into(0, "姓名", "ls");
  close_editor();
  answer("已经修改,是否存储该文件?", Answer::Yes);
  EXPECT_FALSE(is_open("EDITDBFFORM"));
  EXPECT_THAT(rows_of(stored(bonuses)), ElementsAre("0002|李四|800"));
}

TEST_F(NameTypingJourney, ANameTypedBeforeGoingToAnotherWindowIsLookedUp) {
  open("A C(1)", {"a"});
  EditorWindow& other = editor();
  open_bonuses();
  EditorWindow& bonuses = editor();
  const auto click_other = [&] {
    const DataGrid& grid = other.grid();
    QWidget* under = grid.childAt(grid.rect().center());
    click(*under, under->mapFrom(&grid, grid.rect().center()));
  };

  type_into(0, "姓名", "ls");
  click_other();
  EXPECT_EQ(text_of(bonuses.document().visible_records()), "0002|李四|800");

  act([&] { shell().windows.show(bonuses); });
  type_into(0, "姓名", "zs");
  click_other();
  EXPECT_FALSE(is_open("List1")) << "no list waits unseen in the window left";
  EXPECT_EQ(editors().current(), &other);
  EXPECT_EQ(text_of(bonuses.document().visible_records()), "0002|李四|800");
  act([&] { shell().windows.show(bonuses); });
  EXPECT_EQ(cell_box_text(), "zs");
  press("Tab");
  EXPECT_THAT(listed(), ElementsAre("1 张三", "2 张山"));
  press("Esc");
}

// Without a source a name is free text, as in a table that is being made into an element table; so it is in one.
TEST_F(NameTypingJourney, ANameStaysAsTypedWithoutASourceAndInAnElementTable) {
  open_bonuses("");
  type_into(0, "姓名", "李四\t");
  expect_message(
      "“李四”作为姓名填入，本行的编号未随之填入。请在“姓名”列键入名称代码，所选元素连同其编号从来源记录集填入"
      "（来源记录集在右键菜单“设置源记录集及元素名称输入选项”中设置）。");
  type_into(0, "姓名", "王五\t");
  EXPECT_EQ(box_text(), "") << "once in a window";
  EXPECT_EQ(shown(), "0001|王五|800");

  open(store("staff.ry", make_table("编号 C(6), 姓名 C(8)", {"0009|赵六"}), {.editfromdbf = "<<people.ry>>"}));
  type_into(0, "姓名", "李四\t");
  EXPECT_EQ(box_text(), "");
  EXPECT_EQ(shown(), "0009|李四") << "a name typed into an element table renames the element";
}


// Names pasted as a block, as from a spreadsheet, take their keys as typed ones do, or are not pasted at all.
TEST_F(NameTypingJourney, NamesPastedAsABlockTakeTheirKeysOrAreRefusedWhole) {
  const Path bonuses = open_bonuses();
  QApplication::clipboard()->setText("钱八\t5\n王五\t9\n");
  right_click_on(cell(0, "姓名"));
  choose({"无源粘贴"});
  expect_message("第1行“钱八”不是源记录集中的姓名，无法确定其编号。");
  EXPECT_EQ(shown(), "0001|张三|800");

  QApplication::clipboard()->setText("李四\t5\n王五\t9\n");
  right_click_on(cell(0, "姓名"));
  choose({"无源粘贴"});
  EXPECT_EQ(shown(), "0002|李四|5; 0004|王五|9");
  press("Ctrl+S");
  EXPECT_THAT(rows_of(stored(bonuses)), ElementsAre("0002|李四|5", "0004|王五|9"));
}


// The person added while the table is open can be typed at once, as the first steps of the example have it.
TEST_F(NameTypingJourney, AnElementAddedWhileTheTableIsOpenCanBeTypedAtOnce) {
  open_bonuses();
  store("people.ry", make_table("编号 C(6), 姓名 C(8)", {"0001|张三", "0002|李四", "0003|张山", "0004|王五", "0005|孙七"}));
  type_into(0, "姓名", "孙七\t");
  EXPECT_EQ(shown(), "0005|孙七|800");
}

}  // namespace
}  // namespace quarn
