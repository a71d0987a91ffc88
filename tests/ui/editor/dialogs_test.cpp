// The dialogs of the table editor, its note box, and element tables.

#include <QApplication>
#include <QClipboard>

#include "editor/row_insertion.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "support/journey/editor_journey.h"
#include "ui/editor/dialogs/field_dialog.h"
#include "ui/editor/dialogs/options_dialog.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::HasSubstr;

using EditorDialogJourney = EditorJourney;

TEST_F(EditorDialogJourney, FieldDialogFiltersTheNameAndTakesAnotherTablesField) {
  open("单价 N(10,3)", {"12.345"});
  EditorWindow& other = editor();
  // The table is sorted by 品名, the very field edited below, which is what makes the dialog warn
  // about it.
  open("品名 C(20), 数量 N(4)", {"纸|1"}, {.sortexpression = "品名"_gbk});
  // Puts the two editors side by side, so that the cell the drag is to end on is not covered.
  act([&] {
    other.parentWidget()->setGeometry(0, 0, 300, 200);
    editor().parentWidget()->move(310, 0);
  });
  std::optional<Field> field;
  // The call returns its field when the dialog closes, while the test goes on with the dialog
  // open. The result is therefore kept outside the lambda and read at the end.
  act([&] { field = adddbffield(editor(), 0); });
  EXPECT_THAT(text_in("Label5"), HasSubstr("在排序表达式,中发现含该字段"));
  fill("Text1", "1_a-1_b");
  // Digits and underscores are dropped until a letter has come, and the hyphen is dropped
  // anywhere: 1_ goes, a stays, - goes, 1_b stays.
  EXPECT_EQ(text_in("Text1"), "a1_b");
  press("Home");
  press("Delete");
  EXPECT_EQ(text_in("Text1"), "1_b") << "only what is typed is refused";
  // Deleting the a left 1_b, which does not start like a field name and is treated as if none had
  // been entered.
  click("确定");
  expect_message("请输入字段名");
  fill("Text1", "数量");
  click("确定");
  expect_message("该字段名已存在");

  QWidget& handle = find("adddbffieldline1");
  // The target is given in the handle's coordinates, so the centre of the other grid's cell goes
  // through global ones. Dropping there takes over that field's name, width and decimals.
  drag(handle, {2, 2}, handle.mapFromGlobal(other.grid().mapToGlobal(other.grid().current_cell_area().center())));
  click("Check2");
  click("确定");
  EXPECT_EQ(field, Field::number("单价"_gbk, 10, 3));
}

TEST_F(EditorDialogJourney, OptionsTakeEffectInTheGrid) {
  open("工资 N(6)", {"100", "200"});
  act([&] { editdbfoption(editor()); });
  click("确认");
  // Confirming without a change must not make the table count as changed.
  EXPECT_FALSE(document().datachanged());

  act([&] { editdbfoption(editor()); });
  click("只可修改最后一个记录");
  // Allowing changes in the last record alone implies that no rows may be inserted, so the second
  // box is ticked along with the first.
  EXPECT_TRUE(find<QCheckBox>("禁止插入新行").isChecked());
  click("Command2");
  choose_file(data_folder / "other.dbf");
  click("确认");
  EXPECT_THAT(document().accessory.options.exclusion_list, HasSubstr("other.dbf\""));
  type_into(0, "工资", "1");
  expect_message("本数据表已设“只可修改最后一个记录”（右键菜单“选项”），此记录不能键入。");
  // Enter moves from the refused first row to the last one, where typing is allowed, so 100 stays
  // and 200 becomes 2.
  type("\n2\n");
  EXPECT_EQ(shown(), "100; 2");
}

TEST_F(EditorDialogJourney, NoteBoxIsDraggedEnlargedAndPutAway) {
  open("工资 N(6)", {"100"}, {.note = "说明"_gbk});
  QWidget& frame = find("Shape1");
  // Pulls the right edge far beyond the left one, to show that the width stops at 20.
  drag(frame, {frame.width() - 2, 50}, {-100, 50});
  EXPECT_EQ(frame.width(), 20);
  double_click(find("LABELEDITTEXT"));
  EXPECT_EQ(frame.width(), editor().grid().width() - 16);
  right_click(find("LABELEDITTEXT"));
  choose({"隐藏"});
  EXPECT_FALSE(is_open("LABELEDITTEXT"));
  // Hiding the note is stored with the table and so counts as a change.
  EXPECT_TRUE(document().datachanged());
}

TEST_F(EditorDialogJourney, AddedElementMovesToTheDeletedTableAndBack) {
  use_element_fields();
  const Path staff = store("staff.ry", make_table("姓名 C(8), 编号 C(6)", {"张三|A1"}));
  menu({"设置定义", "增加元素"});
  // Tab leaves the key box, and that is when the key A1 is found to belong to 张三 already.
  type("李四\tA1\t");
  expect_message("中有该主键值");
  fill("key", "A2");
  act([&] { find<ComboBox>("target").set_value(staff.text()); });
  click("确定");
  expect_message("已追加到数据表");

  open(staff);
  // Goes to the added record, because the deletion below takes the current one.
  press("Down");
  EXPECT_EQ(shown(), "张三|A1; 李四|A2");
  act([&] { deletecurrentrecord(document()); });
  press("Ctrl+S");
  // Opening the table of deleted elements is refused while its main table is still open, so that
  // one is closed before the next attempt.
  open(data_folder / "staff.del");
  expect_message("不能同时打开其删除人员表");
  close_editor();
  EXPECT_EQ(text_of(stored(staff)), "张三|A1");

  open(data_folder / "staff.del");
  EXPECT_THAT(shown(), HasSubstr("李四|A2"));
  act([&] { deletecurrentrecord(document()); });
  press("Ctrl+S");
  // Deleting from the table of deleted elements asks where the record is to go. No sends 李四 back
  // to the main table.
  answer("则转移到数据表", Answer::No);
  EXPECT_EQ(text_of(stored(staff)), "张三|A1; 李四|A2");
}

TEST_F(EditorDialogJourney, AKeyPastedOverAnotherElementsKeyIsNotSaved) {
  use_element_fields();
  const Path people = store("人员.ry", make_table("编号 C(4), 姓名 C(8)", {"0001|张三", "0004|赵六"}));
  open(people);
  // Text put on the clipboard from outside has no source block, so the menu offers the paste
  // without a source.
  const auto paste_key = [&](const char* key) {
    QApplication::clipboard()->setText(key);
    right_click_on(cell(1, "编号"));
    choose({"无源粘贴"});
  };
  paste_key("0001");
  EXPECT_EQ(shown(), "0001|张三; 0001|赵六");
  // The grid accepts the duplicate, and the check comes with the save. The message names both
  // holders of the key, the file keeps its old content, and the star stays in the caption.
  press("Ctrl+S");
  expect_message("发现不应出现的重复的主键(编号)值：<<人员.ry>>.张三:0001 == <<人员.ry>>.赵六:0001");
  EXPECT_THAT(caption(), HasSubstr("*"));
  EXPECT_EQ(text_of(stored(people)), "0001|张三; 0004|赵六");

  paste_key("0005");
  press("Ctrl+S");
  EXPECT_THAT(caption(), testing::Not(HasSubstr("*")));
  EXPECT_EQ(text_of(stored(people)), "0001|张三; 0005|赵六");
}

TEST_F(EditorDialogJourney, AnElementWithoutAKeyIsRefusedAndWhatWasTypedStays) {
  use_element_fields();
  const Path people = store("人员.ry", make_table("编号 C(4), 姓名 C(8)", {"0001|张三"}));
  menu({"设置定义", "增加元素"});
  type("孙七");
  act([&] { find<ComboBox>("target").set_value(people.text()); });
  click("确定");
  expect_message("请输入主键(编号)值：没有主键值的元素不能追加");
  EXPECT_TRUE(is_open("addelement"));
  EXPECT_EQ(text_in("name"), "孙七");
  // Typed without a click: the refusal has moved the keys to the key box, where the value is
  // missing.
  type("0005");
  EXPECT_EQ(text_in("key"), "0005");
  click("确定");
  expect_message("已追加到数据表");
  EXPECT_FALSE(is_open("addelement"));
  EXPECT_EQ(text_of(stored(people)), "0001|张三; 0005|孙七");
}

// Another user of the data folder has taken the offered key meanwhile.
TEST_F(EditorDialogJourney, AnAutomaticKeyTakenMeanwhileGivesWayToTheNextFreeOne) {
  use_element_fields();
  Settings& settings = context().settings;
  settings.jbxx_autocreatekey = true;
  settings.jbxx_keyvaluemin = "0001";
  settings.jbxx_keyvaluemax = "9999";
  // The last key given out is 0005, so the dialog proposes 0006.
  settings.jbxx_keynewvalue = "0005";
  const Path people = store("人员.ry", make_table("编号 C(4), 姓名 C(8)", {"0001|张三"}));
  menu({"设置定义", "增加元素"});
  EXPECT_EQ(text_in("key"), "0006");
  type("孙七");
  // Written past the dialog while it is open, so that the proposed 0006 is taken by the time it is
  // confirmed.
  context().tables.write(people, make_table("编号 C(4), 姓名 C(8)", {"0001|张三", "0006|周八"}));
  act([&] { find<ComboBox>("target").set_value(people.text()); });
  click("确定");
  expect_message("发现数据表:人员.ry中有该主键值,请换用新的主键值");
  // The dialog moves on to 0007 by itself and keeps the name, so a second confirmation is enough.
  EXPECT_EQ(text_in("key"), "0007");
  EXPECT_EQ(text_in("name"), "孙七");
  click("确定");
  expect_message("已追加到数据表");
  EXPECT_EQ(text_of(stored(people)), "0001|张三; 0006|周八; 0007|孙七");
}

// The file dialog of another table offers element tables first; a new name typed there without an extension is one.
TEST_F(EditorDialogJourney, ANewTargetTypedWithoutExtensionIsAnElementTable) {
  use_element_fields();
  store("人员.ry", make_table("编号 C(4), 姓名 C(8)", {"0001|张三"}));
  menu({"设置定义", "增加元素"});
  type("孙七\t0005\t");
  // Goes down the list of targets to the entry that opens the file dialog.
  press("Down");
  press("Down");
  choose_file(data_folder / "临时工"_gbk);
  EXPECT_THAT(text_in("target"), testing::EndsWith("/临时工.ry"));
  click("确定");
  expect_message("临时工.ry");
  EXPECT_EQ(text_of(stored(data_folder / "临时工.ry"_gbk)), "孙七|0005");
}

TEST_F(EditorDialogJourney, AKeyTooLongForItsFieldIsKeptWholeAndRefused) {
  use_element_fields();
  // Four characters are typed against a key length of 1. The box must not cut them, as a shortened
  // key could be that of another element.
  context().settings.jbxx_keylen = 1;
  const Path fresh = data_folder / "员工.ry"_gbk;
  menu({"设置定义", "增加元素"});
  type("孙七\t0005\t");
  EXPECT_EQ(text_in("key"), "0005");
  act([&] { find<ComboBox>("target").set_value(fresh.text()); });
  click("确定");
  expect_message("主键值“0005”的长度为4，超过系统设置中主键字段编号的长度1，不能追加");
  EXPECT_TRUE(is_open("addelement"));
  // The check comes before anything is written, so the new target table is not even created.
  EXPECT_FALSE(file_exists(context().files, fresh));
  EXPECT_THAT(log(), testing::Not(HasSubstr("已追加")));
}

}  // namespace
}  // namespace quarn
