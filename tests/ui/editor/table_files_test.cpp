// Making, opening, saving and closing tables.

#include <QApplication>
#include <QClipboard>
#include <filesystem>

#include "core/text/replacement_lines.h"
#include "editor/formulas/auto_formulas.h"
#include "engine/library/definitions_library.h"
#include "engine/record_sets.h"
#include "platform/table/table_store.h"
#include "support/files/held_elsewhere.h"
#include "support/journey/editor_journey.h"
#include "support/table/readers.h"
#include "ui/editor/grid/grid_pane.h"

namespace quarn {
namespace {

using testing::HasSubstr;
using testing::Not;

// Takes tables through being made, opened, saved and closed as a user would, and compares what the
// window shows with what the file holds. Where a save is declined or fails, shown() and stored()
// must differ, and the file must keep its old rows. Failures are staged on disk: a lock held for a
// block, write permission taken away, or a folder put where the accessory file belongs. Boxes and
// file choosers have to be answered in the order they come up.
class TableFileJourney : public EditorJourney {
 protected:
  void new_table(const std::string& bar) { menu({"数据/过程", "新建数据表", bar}); }
  std::string structure() { return structure_of(document().table()); }
};

TEST_F(TableFileJourney, MakesEachKindOfNewTable) {
  use_element_fields();
  new_table("一般");
  EXPECT_EQ(structure(), "姓名 C(8), 编号 C(6)");
  new_table("(元素)应补");
  EXPECT_EQ(structure(), "姓名 C(8), 应处理额 N(18,2), 编号 C(6)");
  new_table("非");
  // The number typed is the count of columns, which get numbered names and the type C(64).
  type("2");
  click("确认");
  EXPECT_EQ(structure(), "未命名1 C(64), 未命名2 C(64)");

  new_table("使用结构字串");
  // One field to a line, in the notation that structure() gives back.
  type("品名 C(10)\n金额 N(10,2)");
  click("确认");
  // Enter moves on to 金额, where 3 is shown with the two decimals of N(10,2).
  type("纸\n3");
  press("F9");
  EXPECT_EQ(shown(), "纸|3.00");
  menu({"数据表操作", "把当前编缉表中(所选列)"});
  EXPECT_EQ(structure(), "品名 C(10), 金额 N(10,2)");
  EXPECT_EQ(editors().windows().size(), 6u);

  type("笔");
  press("Ctrl+S");
  choose_file(data_folder / "new");
  // The name was given without an extension and .dbf is added. The amount left untouched is stored
  // as 0.00.
  EXPECT_EQ(text_of(stored(data_folder / "new.dbf")), "笔|0.00");
  EXPECT_THAT(caption(), HasSubstr("new.dbf"));
}

TEST_F(TableFileJourney, NewTablesTakeTheMarkedColumnsOrTheFormulas) {
  use_element_fields();
  open("编号 C(6), 姓名 C(8), 工资 N(6), 年薪 N(7)", {"A1|张三|1200"},
       {.efx = {formula(FormulaTrigger::CurrentRecord, "年薪=工资*12")}});
  click_on(header("工资"));
  menu({"数据表操作", "把当前编缉表中(所选列)"});
  // Yes keeps the marked column alone. The formula is left behind, as its target 年薪 is not in the
  // new table.
  answer("是否只形成所选列的列结构", Answer::Yes);
  EXPECT_EQ(structure(), "工资 N(6)");
  EXPECT_TRUE(document().accessory.efx.empty());
  // Brings the source table to the front again for the second way of copying.
  close_editor();

  menu({"数据表操作", "把当前编缉表中表头结构"});
  // The formula came along with the header: 10 * 12 = 120, worked out when Tab leaves the cell.
  type_into(0, "工资", "10\t");
  EXPECT_EQ(shown(), "||10|120");
}

TEST_F(TableFileJourney, ATemplateBringsBackTheColumnsAndFormulas) {
  open("工资 N(8,2), 年薪 N(9,2), 入职 D, 简历 M", {"1200"},
       {.efx = {formula(FormulaTrigger::CurrentRecord, "年薪=工资*12")}});
  press("Ctrl+W");
  click("模板");
  click("确认保存");
  expect_message("已存为模板");
  close_editor();
  // After a restart the template can come from storage alone, not from memory.
  restart();

  new_table("使用模板文件");
  // A point near the top left corner hits the first template in the list.
  click(find("templates"), {8, 8});
  click("确定");
  EXPECT_EQ(structure(), "工资 N(8,2), 年薪 N(9,2), 入职 D, 简历 M");
  // 10 * 12 = 120.00 shows that the formula is live in the new table, not just its columns.
  type("10\t");
  EXPECT_EQ(shown(), "10.00|120.00||");
}

TEST_F(TableFileJourney, AccessoryInformationIsCopiedToAnotherTable) {
  const MenuPath copy = {"数据表操作", "当前表的附加信息"};
  const Path plain = open("工资 N(6), 年薪 N(7)", {"100"});
  menu(copy);
  expect_message("本编缉数据表无附加信息");
  close_editor();

  open("工资 N(6), 年薪 N(7)", {}, {.efx = {formula(FormulaTrigger::CurrentRecord, "年薪=工资*12")}});
  const Path blocked = store("blocked.dbf", make_table("A L"));
  // A folder of the same name takes the place of the accessory file, so writing the accessory has
  // to fail.
  std::filesystem::remove(blocked.text() + ".quarnacc");
  write_data_file("blocked.dbf.quarnacc/in_the_way", "");
  menu(copy);
  choose_file(blocked);
  // The text is read before expect_message, which takes the box away.
  EXPECT_THAT(box_text(), Not(HasSubstr("附加信息已至文件")));
  expect_message("blocked.dbf");
  {
    // Another user's window on the table would write its own settings over these when it saves.
    const std::string before = context().tables.read_accessory(plain);
    // Holds the table until the end of this block, so the same copy made after it goes through.
    HeldElsewhere other_user(plain, Access::Window);
    menu(copy);
    choose_file(plain);
    expect_message("文件正在使用中");
    EXPECT_EQ(context().tables.read_accessory(plain), before);
  }
  menu(copy);
  choose_file(plain);
  expect_message("附加信息已至文件");

  open(plain);
  type("10\t");
  // The accessory was copied but not the rows: the table keeps its own row, and the formula makes
  // 120 of the 10 typed over its 100.
  EXPECT_EQ(shown(), "10|120");
}

TEST_F(TableFileJourney, FindsEverythingAgainAfterSavingAndReopening) {
  const Path file = open("姓名 C(8), 工资 N(8,2), 年薪 N(9,2), 简历 M", {"张三|1200"},
                         {.efx = {formula(FormulaTrigger::CurrentRecord, "年薪=工资*12")}});
  const QRect name = editor().grid().area_of(header("姓名"));
  GridPane& pane = find<GridPane>("right_pane");
  // The edge is found in the grid's coordinates, but the mouse works in those of the pane's
  // viewport.
  const QPoint edge = pane.viewport()->mapFrom(&editor().grid(), QPoint(name.right(), name.center().y()));
  // QRect::right() is left + width - 1, so a drop 41 pixels further on lies at left + width + 40.
  // This is why the width is expected to grow by 40.
  drag(pane, edge, edge + QPoint(41, 0));
  act([&] { editor().showlabeledittext(); });
  type("一月工资");
  type_into(0, "简历", "甲\n乙");
  // The cell is not left before closing, so saving has to take in the typed 1000 and the 12000
  // that follows from it.
  type_into(0, "工资", "1000");
  const QSize size = editor().size();

  close_editor();
  answer("已经修改,是否存储该文件?", Answer::Yes);
  // A reader outside the program checks the file, so a mistake shared by the program's own reading
  // and writing would show. The memo's line break is stored as \r\n.
  EXPECT_EQ(run_python("import sys, dbfread\n"
                       "print([list(r.values()) for r in dbfread.DBF(sys.argv[1], encoding='gbk')])",
                       {file.text()}),
            "[['张三', 1000.0, 12000.0, '甲\\r\\n乙']]\n");

  open(file);
  EXPECT_EQ(editor().grid().area_of(header("姓名")).width(), name.width() + 40);
  EXPECT_EQ(editor().size(), size);
  EXPECT_EQ(text_in("LABELEDITTEXT"), "一月工资");
  type_into(0, "工资", "1\n");
  EXPECT_EQ(shown(), "张三|1.00|12.00|甲\r\n乙");
}

TEST_F(TableFileJourney, RecordSetsReadWhatHasOnlyBeenTyped) {
  const Path file = open("工资 N(6)", {"100"});
  // Neither saved nor confirmed with Enter.
  type("250");
  open("其它 C(1)", {});
  // The record set is named by its file, yet its value comes from the open window: 250, while the
  // file still holds 100.
  EXPECT_EQ(text_of(evaluate_record_set(shell().engine, "<<" + file.text() + ">>").value()), "250");

  open(file);
  EXPECT_EQ(editors().windows().size(), 2u) << "the window that is open already comes up";
  close_editor();
  answer("已经修改", Answer::No);
  EXPECT_EQ(text_of(stored(file)), "100");
}

TEST_F(TableFileJourney, ReadOnlyFileOffersANewNameForItsChangesAndTableInUseOpensAsACopy) {
  const Path file = store("a.dbf", make_table("工资 N(6)", {"100"}));
  {
    // Held while the table opens and released at the end of the block, before the read-only part
    // begins.
    const FileLock reader = context().locks.acquire(file, Access::Shared);
    open(file);
    expect_message("只能以只读方式打开一个副本文件");
    EXPECT_EQ(shown(), "100");
    // The window works on a temporary file, not on the one in use.
    EXPECT_TRUE(document().file.is_temporary());
    close_editor();
  }
  std::filesystem::permissions(file.text(), std::filesystem::perms::owner_read);
  open(file);
  expect_message("无法保存");
  EXPECT_THAT(caption(), HasSubstr("(只读)"));
  close_editor();
  EXPECT_FALSE(is_open("EDITDBFFORM")) << "unchanged, it closes unasked";

  open(file);
  expect_message("无法保存");
  type("7");
  close_editor();
  answer("a.dbf已经修改,是否存储该文件?", Answer::Cancel);
  EXPECT_EQ(shown(), "7") << "what was typed in the cell counts as a change";
  close_editor();
  answer("已经修改", Answer::Yes);
  // The answer Yes leads to a file chooser, as the table cannot be saved in place.
  choose_file(file);
  expect_message("无法被存储为文件名");
  EXPECT_TRUE(is_open("EDITDBFFORM")) << "its own file is refused before any question, and the window stays";
  close_editor();
  answer("已经修改", Answer::Yes);
  choose_file(data_folder / "b");
  EXPECT_FALSE(is_open("EDITDBFFORM"));
  EXPECT_EQ(text_of(stored(file)), "100");
  EXPECT_EQ(text_of(stored(data_folder / "b.dbf")), "7");

  open(file);
  expect_message("无法保存");
  // Two lines pasted into a table of one row: the first overwrites 100 and the second adds a row.
  QApplication::clipboard()->setText("9\n8\n");
  right_click_on(cell(0, "工资"));
  choose({"无源粘贴"});
  EXPECT_EQ(shown(), "9; 8");
  close_editor();
  answer("已经修改", Answer::No);
  EXPECT_FALSE(is_open("EDITDBFFORM"));
  EXPECT_EQ(text_of(stored(file)), "100");
}

TEST_F(TableFileJourney, AChangedReadOnlyTableOfDeletedElementsIsSavedAsAnOrdinaryTable) {
  use_element_fields();
  store("a.ry", make_table("姓名 C(8), 编号 C(6)", {"张三|1"}));
  const Path file = store("a.del", make_table("删除时间 C(19), 删除原因 C(30), 姓名 C(8), 编号 C(6)", {"||李四|2"}));
  std::filesystem::permissions(file.text(), std::filesystem::perms::owner_read);
  open(file);
  expect_message("无法保存");
  // Lands in the first column, 删除时间, which makes the table changed.
  type("x");
  close_editor();
  answer("已经修改", Answer::Yes);
  choose_file(data_folder / "b");
  EXPECT_FALSE(is_open("EDITDBFFORM"));
  // The columns for deletion are kept as ordinary ones, and neither an element table nor one of
  // deleted elements appears beside the new file.
  EXPECT_EQ(text_of(stored(data_folder / "b.dbf")), "x||李四|2");
  EXPECT_FALSE(std::filesystem::exists((data_folder / "b.ry").text()));
  EXPECT_FALSE(std::filesystem::exists((data_folder / "b.del").text()));
  EXPECT_EQ(text_of(stored(file)), "||李四|2");
}

TEST_F(TableFileJourney, FailedSaveKeepsTheWindowOpenAndChanged) {
  const Path file = open("工资 N(6)", {"100"});
  // With a folder in its place the accessory cannot be written. The save has to fail as a whole,
  // so the table's own file must still hold 100 as well.
  std::filesystem::remove(file.text() + ".quarnacc");
  write_data_file(file.name() + ".quarnacc/in_the_way", "");
  type("7");
  close_editor();
  answer("已经修改", Answer::Yes);
  expect_message("");
  // The asterisk in the caption marks unsaved changes, which must outlive the failed save.
  EXPECT_THAT(caption(), HasSubstr("*"));
  EXPECT_THAT(log(), Not(HasSubstr("保存文件")));
  EXPECT_EQ(text_of(stored(file)), "100");
}

TEST_F(TableFileJourney, ClosingChecksConditionsThenOpensTheListedTables) {
  const Path next = store("next.dbf", make_table("数量 N(2)", {"1", "2"}));
  // Against 100 and 200 the first condition finds no record and the second finds one, the 200.
  Accessory accessory{.econdix = {{.condition = "工资<0"_gbk, .check_on_close = true},
                                  {.condition = "工资>150"_gbk, .note = "偏高"_gbk, .check_on_close = true}}};
  // Two entries: the file itself in quotes, and a record set that takes from it the row where 数量
  // is 2.
  accessory.options.auto_open_list = '"' + next.text() + "\",<<<<" + next.text() + ">>(数量=2)>>"_gbk;
  open("工资 N(6)", {"100", "200"}, accessory);
  // Hides part of the table first, so that the check can be seen to end this hiding.
  press("Ctrl+Left");
  press("Ctrl+H");
  close_editor();
  answer("查找出0个记录", Answer::Yes);
  // The condition goes by its note where it has one. Cancel stops the closing and leaves the rows
  // found in view.
  answer("条件:偏高\n查找出1个记录", Answer::Cancel);
  EXPECT_EQ(shown(), "200");
  EXPECT_FALSE(document().marks.hiderowblock) << "the filter before it has ended";
  EXPECT_THAT(log(), HasSubstr("检测条件:偏高:工资>150"));

  close_editor();
  // No at the first question goes straight on to closing, without asking about the second
  // condition.
  answer("查找出0个记录", Answer::No);
  // ASSERT, because front() below needs a window to be there.
  ASSERT_EQ(editors().windows().size(), 2u);
  EXPECT_EQ(editors().windows().front()->file(), next);
  EXPECT_EQ(shown(), "2");
}

TEST_F(TableFileJourney, ClosingReportsTheSavedValuesThatNoGroupTakes) {
  // The grouping knows 甲 alone. 乙 stands in two rows but counts once, so 乙 and 丙 make the 2 values
  // reported.
  shell().engine.definitions().value_groupings = {{"部门"_gbk, "片区"_gbk, {{"甲"_gbk, "东"_gbk}}}};
  Accessory accessory;
  accessory.options.set(EditOption::ReportGroupsOnClose);
  open("部门 C(4)", {"甲", "乙", "乙", "丙"}, accessory);
  type("甲");
  close_editor();
  answer("已经修改", Answer::No);
  EXPECT_THAT(log(), HasSubstr("[字段.部门.片区]:发现2个值未被分组<=测试表达式:<<$<<" + data_folder.text()));
}

TEST_F(TableFileJourney, DecliningToSaveTradedElementsClosesBothTables) {
  use_element_fields();
  for (const char* name : {"a.ry", "b.ry"}) {
    open(store(name, make_table("姓名 C(8), 编号 C(6)", {std::string("张三|") + name})));
    type("李四\t");
    // Set on both tables. Closing b.ry, the one in front, then takes a.ry with it after a single
    // No, although a.ry has changes of its own.
    document().edit.jbxxrychanged = true;
  }
  close_editor();
  answer("b.ry已经修改", Answer::No);
  EXPECT_TRUE(editors().windows().empty());
  EXPECT_EQ(text_of(stored(data_folder / "a.ry")), "张三|a.ry");
}

TEST_F(TableFileJourney, NameReplacerReachesFormulasNoteAndRecords) {
  open("单位 C(8), 简称 C(8)", {"一厂"},
       {.efx = {formula(FormulaTrigger::CurrentRecord, "简称='一厂'")}, .note = "一厂工资"_gbk});
  ReplacementLines lines("{一厂}=>{总厂}"_gbk);
  act([&] { editor().replace_names(lines); });
  answer("是否检查替换字符型字段", Answer::Yes);
  // Once each in the formula, the note and the record.
  expect_message("已替换操作累计3次");
  EXPECT_EQ(text_in("LABELEDITTEXT"), "总厂工资");
  // Replacing names runs no formula, so 简称 stays empty until the formulas are run below, and then
  // gets the new name.
  EXPECT_EQ(shown(), "总厂|");
  act([&] { run_all_formulas(document(), RowSpan::all()); });
  EXPECT_EQ(shown(), "总厂|总厂");
}

TEST_F(TableFileJourney, ModalEditorSavesByItsOwnKey) {
  const Path file = store("a.dbf", make_table("工资 N(6)", {"100"}));
  act([&] { shell().services.edit_table_modally(file); });
  type("7");
  press("Ctrl+S");
  // No question is answered here, as the save has left nothing changed.
  close_editor();
  EXPECT_FALSE(is_open("EDITDBFFORM"));
  EXPECT_EQ(text_of(stored(file)), "7");
}

}  // namespace
}  // namespace quarn
