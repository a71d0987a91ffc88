// Moving about the grid and typing into it.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QScrollBar>
#include <QThread>

#include "platform/files/file_operations.h"
#include "platform/text/error.h"
#include "support/journey/editor_journey.h"
#include "ui/editor/grid/grid_pane.h"
#include "ui/widgets/list_box.h"

namespace quarn {
namespace {

using testing::HasSubstr;
using testing::Not;

using GridJourney = EditorJourney;

// The row at index i holds i+1, so 200 is found in row 199.
std::vector<std::string> numbers_up_to(int count) {
  std::vector<std::string> rows;
  for (int number = 1; number <= count; ++number) rows.push_back(std::to_string(number));
  return rows;
}

TEST_F(GridJourney, KeysMoveBetweenCellsAndAddRows) {
  open("姓名 C(8), 工资 N(8,2), 入职 D", {"张三|1200", "李四|900"});
  EXPECT_EQ(current_cell(), "1:姓名");
  // Each step starts from the cell the one before reached, so the order is part of the test. Left
  // on the first field and Right on the last stay put, while Enter on the last field goes on to
  // the next row.
  const std::pair<const char*, const char*> steps[] = {
      {"Left", "1:姓名"},  {"Up", "0:姓名"},        {"Right", "0:工资"},     {"Tab", "0:入职"},
      {"Right", "0:入职"}, {"Enter", "1:姓名"},     {"PgUp", "0:姓名"},      {"PgDown", "1:姓名"},
      {"Tab", "1:工资"},   {"Shift+Tab", "1:姓名"}, {"Ctrl+Home", "0:姓名"}, {"Ctrl+End", "1:姓名"}};
  for (const auto& [key, reached] : steps) {
    press(key);
    EXPECT_EQ(current_cell(), reached) << key;
  }
  EXPECT_THAT(caption(), Not(HasSubstr("*")));

  press("Down");
  // The name is cut to the eight bytes of C(8), the x is left out of the number, and Tab on the
  // last field of the last row adds the fourth row.
  type("欧阳王五六\n8x0.5\n2020.1.31\t");
  EXPECT_EQ(shown(), "张三|1200.00|; 李四|900.00|; 欧阳王五|80.50|2020.01.31; |0.00|");
  EXPECT_THAT(caption(), HasSubstr("*(激活记录:4)"));
}

TEST_F(GridJourney, ArrowsMoveTheCaretInsideTypedTextAndEscapeUndoesIt) {
  open("代码 C(8), 数量 N(3)", {"old|1"});
  type("ac");
  // With typed text in the box, Left moves the caret before the c, so the b lands between the two;
  // otherwise the arrow moves between cells.
  press("Left");
  type("b");
  EXPECT_EQ(cell_box_text(), "abc");
  press("Esc");
  EXPECT_EQ(cell_box_text(), "old");

  type_into(0, "数量", "12345\n");
  expect_message("");
  EXPECT_EQ(current_cell(), "0:数量") << "a number that does not fit keeps its cell";
  EXPECT_EQ(cell_box_text(), "12345");
  EXPECT_EQ(shown(), "old|1");
}

TEST_F(GridJourney, TypedTextKeepsItsSelectionThroughScrollingMenusAndMessages) {
  open("序号 C(8)", numbers_up_to(200));
  type("abcd");
  // Only d is selected. After the cell has been scrolled out of sight and a menu and a message
  // have come and gone, X must still replace just that letter, which gives abcX.
  press("Shift+Left");
  act([&] { find<GridPane>("right_pane").verticalScrollBar()->setValue(0); });
  EXPECT_TRUE(editor().grid().current_cell_area().isEmpty());
  menu_bars({"数据/过程"});
  act([&] { context().host.message("!"); });
  expect_message("!");

  type("X");
  EXPECT_FALSE(editor().grid().current_cell_area().isEmpty());
  click_on(cell(198, "序号"));
  EXPECT_EQ(cells_of(document().table(), "序号").back(), "abcX");
}

TEST_F(GridJourney, EachTriggerModeRunsWhenItShould) {
  using enum FormulaTrigger;
  open("数量 N(3), 手工 N(4), 本行 N(4), 条件 N(4), 进入 N(4), 新增 N(4), 全部 N(4)", {"1", "2"},
       {.efx = {formula(Manual, "手工=数量"), formula(CurrentRecord, "本行=数量*2"),
                formula(CurrentRecordIf, "条件=iif(数量>5,数量,条件)"), formula(EnterRecord, "进入=____记录号"),
                formula(AddRecord, "新增=77"), formula(AllRecords, "全部=数量+100")}});
  type_into(0, "数量", "9\n");
  // Row 0 becomes 9: 本行 is 9*2=18, 条件 takes 9 since 9>5, and 全部 reaches row 1 too, with 2+100.
  // Manual and AddRecord have not run, and row 1 keeps the 进入 it got on opening.
  EXPECT_EQ(shown(), "9|0|18|9|1|0|109; 2|0|0|0|2|0|102");

  // The formula has the form iif(condition, value, itself), so 条件 is computed where 数量>5 and free
  // for typing elsewhere: row 0 with 9 is locked, row 1 with 2 takes the 5.
  type_into(0, "条件", "5");
  expect_message("“条件”列在条件“数量>5”成立的记录上不能键入。");
  type("\n");
  type_into(1, "条件", "5");
  press("Down");
  EXPECT_THAT(shown(), HasSubstr("9|0|18|9|1|0|109; 2|0|0|5|2|0|102; 0|0|0|0|3|77|"))
      << "a cell takes typing only while its condition does not hold";
}

TEST_F(GridJourney, RefusedInputHoldsTheCellAndTheWindowUntilItIsCorrected) {
  open("工资 N(6), 备注 C(4)", {"100", "200"},
       {.econdix = {{.condition = "工资>9000"_gbk, .note = "太高"_gbk, .refuse_input = true},
                    {.condition = "工资<50"_gbk, .note = "太低"_gbk, .warn_on_input = true}}});
  type("9999\n");
  answer("太高", Answer::No);
  click_on(cell(0, "备注"));
  answer("太高", Answer::No);
  EXPECT_EQ(current_cell(), "1:工资");
  EXPECT_FALSE(menu_enabled({"数据/过程", "保存"}));
  const std::string held = "第2行“工资”列的输入未通过检查，须先改正（或按Esc键恢复原值），才能存储、关闭或进行其它操作";
  press("Ctrl+S");
  expect_message(held);
  close_editor();
  expect_message(held);
  ASSERT_TRUE(is_open("EDITDBFFORM"));

  // 10 meets 工资<50, which only warns: the message is shown and the move to 备注 goes through.
  type_into(1, "工资", "10\n");
  expect_message("检测到第2记录符合条件:太低");
  EXPECT_EQ(current_cell(), "1:备注");
  EXPECT_TRUE(menu_enabled({"数据/过程", "保存"}));
}

TEST_F(GridJourney, AConditionThatCannotBeEvaluatedIsToldOnceAndKeepsWhatIsTyped) {
  open("工资 N(6), 备注 C(4)", {"100", "200"}, {.econdix = {{.condition = "1/0>0", .refuse_input = true}}});
  type("300\n");
  // The box is read before expect_message() takes it away. Three more entries follow, and no
  // second box may come.
  EXPECT_THAT(box_text(), HasSubstr("1/0>0"));
  expect_message("tjerrhandle出错代码段:");
  type_into(1, "工资", "400\n");
  type_into(0, "工资", "500\n");
  type_into(1, "备注", "x");
  press("Up");
  EXPECT_EQ(box_text(), "");
  EXPECT_EQ(shown(), "500|; 400|x");
}

TEST_F(GridJourney, AConditionOnThePreviousRowRefusesInput) {
  open("A N(2)", {"1", "5"},
       {.econdix = {{.condition = "相隔N个记录后的字段表达式值(A,-1)>A"_gbk, .refuse_input = true}}});
  type_into(1, "A", "0\n");
  // The previous A is 1, so 1>0 refuses the 0, while 1>3 is false and lets the 3 pass.
  answer("不能被输入", Answer::No);
  EXPECT_EQ(current_cell(), "1:A");
  EXPECT_FALSE(menu_enabled({"数据/过程", "保存"}));
  type("3");
  press("Up");
  EXPECT_EQ(shown(), "1; 3");
}

// The count on opening and the check on leaving a row agree at both ends: before the first row stands the first row
// itself, and after the last every value is empty.
TEST_F(GridJourney, AConditionOnAnotherRowGivesTheOpeningCountsAnswerAtBothEnds) {
  open("A N(2)", {"-3", "5", "3"},
       {.econdix = {
            {.condition = "相隔N个记录后的字段表达式值(A,-1)>A"_gbk, .refuse_input = true, .count_on_open = true},
            {.condition = "相隔N个记录后的字段表达式值(A,1)<A"_gbk, .warn_on_input = true, .count_on_open = true}}});
  // For the row before: -3>-3 no, -3>5 no, 5>3 yes, so one. For the row after: 5<-3 no, 3<5 yes,
  // and past the end 0<3 yes, so two.
  expect_message("查找出         1个记录符合条件");
  expect_message("查找出         2个记录符合条件");
  type("6");
  // 5>6 is false, so the last row is not refused, but 0<6 still warns. The row above then passes,
  // as 6<5 is false.
  press("Up");
  expect_message("检测到第3记录符合条件:");
  press("Up");
  EXPECT_EQ(current_cell(), "0:A");
  // Compared with itself the first row gives -3>-3, which passes; an empty value before it would
  // give 0>-3 and refuse.
  press("Down");
  EXPECT_EQ(box_text(), "") << "the first row is not before itself";
  EXPECT_EQ(current_cell(), "1:A");
  EXPECT_EQ(shown(), "-3; 5; 6");
}

// The same through a named condition and an extended field whose definitions read the row before.
TEST_F(GridJourney, ADefinitionOnAnotherRowGivesTheOpeningCountsAnswer) {
  const std::string before = "相隔N个记录后的字段表达式值(A,-1)"_gbk;
  // Definitions are set before open(), which already counts with them. Neither condition shows in
  // its own text that it reads another row, yet both must answer as the expression written out
  // does.
  shell().engine.definitions().conditions = {{"BEFORE", before + ">A"}};
  shell().engine.definitions().computed_fields = {{.name = "PREVIOUS", .custom = ComputedField::Custom{before}}};
  for (const std::string& condition : {"[条件.BEFORE]"_gbk, "[字段..PREVIOUS]>A"_gbk}) {
    open("A N(2)", {"-3", "5", "3"},
         {.econdix = {{.condition = condition, .refuse_input = true, .count_on_open = true}}});
    expect_message("查找出         1个记录符合条件");
    press("Up");
    answer("不能被输入", Answer::No);
    EXPECT_EQ(current_cell(), "2:A") << condition;
    type("6");
    press("Up");
    press("Up");
    press("Down");
    EXPECT_EQ(current_cell(), "1:A") << condition;
    close_editor();
    answer("是否存储", Answer::No);
  }
}

// A row that the window stands on without a move, on opening or at a hit of the search bar, is checked on leaving it
// as a row entered by a key is.
TEST_F(GridJourney, ARowArrivedAtWithoutAMoveIsCheckedOnLeavingIt) {
  open("A N(2), B C(2)", {"9|x", "1|y", "8|z"},
       {.econdix = {{.condition = "A>5", .refuse_input = true}, {.condition = "B='z'", .warn_on_input = true}}});
  // Nothing has been typed and no move made since opening, yet 8>5 refuses both the move to
  // another row and the move to another field.
  for (const char* key : {"Up", "Right"}) {
    press(key);
    answer("不能被输入", Answer::No);
    EXPECT_EQ(current_cell(), "2:A") << key;
  }
  type("3");
  press("Up");
  expect_message("检测到第3记录符合条件:B='z'");
  press("Right");
  EXPECT_EQ(current_cell(), "1:B");
  press("Ctrl+F");
  // The search lands on row 0 without a key moving there, and 9>5 must hold it.
  type("x\n");
  EXPECT_EQ(current_cell(), "0:B");
  press("Down");
  answer("不能被输入", Answer::No);
  EXPECT_EQ(current_cell(), "0:B");
  EXPECT_EQ(shown(), "9|x; 1|y; 3|z");
}

// Enter is how a cell is left, so a list of values opens on the value that the cell holds, on whichever road it opens.
TEST_F(GridJourney, AListOfValuesOpensOnTheCellsOwnValue) {
  const auto highlighted = [this] { return to_utf8(find<ListBox>("List1").current_item()); };
  const Path file = open("V N(1), W C(2)", {"1|z", "2|x", "3|y"});
  double_click_on(cell(2, "V"));
  ASSERT_TRUE(is_open("List1"));
  EXPECT_EQ(highlighted(), "3");
  // Enter writes the highlighted entry; a list opened on its first entry would turn this 3 into 1.
  press("Enter");
  EXPECT_FALSE(is_open("List1"));
  press("Ctrl+S");
  EXPECT_EQ(cells_of(stored(file), "V"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_THAT(caption(), Not(HasSubstr("*")));

  click_on(cell(1, "V"));
  press("Alt+Down");
  EXPECT_EQ(highlighted(), "2");
  press("Down");
  press("Enter");
  EXPECT_EQ(shown(), "1|z; 3|x; 3|y") << "another entry picked is written";

  act([&] {
    document().column(1).quick_list = QuickInputList{false, [] { return make_table("L C(2)", {"x", "y"}).column(0); }};
  });
  click_on(cell(1, "W"));
  press("Alt+Up");
  EXPECT_EQ(highlighted(), "x") << "a quick-input list too";
  press("Esc");
  // z is not in the list, so nothing is highlighted: Enter closes it without writing, and Down
  // goes to the first entry, x.
  click_on(cell(0, "W"));
  press("Alt+Down");
  EXPECT_EQ(highlighted(), "") << "a list without the value has no entry for Enter";
  press("Enter");
  EXPECT_FALSE(is_open("List1"));
  EXPECT_EQ(shown(), "1|z; 3|x; 3|y");
  press("Alt+Down");
  press("Down");
  press("Enter");
  EXPECT_EQ(shown(), "1|x; 3|x; 3|y");
}

TEST_F(GridJourney, AListOfValuesOpensOnThePageOfTheCellsValue) {
  open("N N(4)", numbers_up_to(1500));
  press("Alt+Down");
  const auto& list = find<ListBox>("List1");
  EXPECT_EQ(to_utf8(list.current_item()), "1500");
  // A long list is shown in pages, and its first entry here turns back a page. The list has to
  // open on the page of 1500, not on the first.
  EXPECT_EQ(to_utf8(list.item(0)), "(上翻)");
  press("Enter");
  EXPECT_EQ(cells_of(document().table(), "N").back(), "1500");
  EXPECT_THAT(caption(), Not(HasSubstr("*")));
}

// The first key typed where keys are not typed tells where they come from, once in each window; nothing is written.
TEST_F(GridJourney, KeysTypedIntoTheKeyColumnAreToldOfAndWriteNothing) {
  use_element_fields();
  const Path people = open("编号 C(6), 姓名 C(8), 工资 N(6)", {"0001|张三|100"});
  type_into(0, "编号", "0");
  expect_message("“编号”列不能键入。请在“姓名”列键入名称代码，所选元素连同其编号从来源记录集填入");
  // The message has been given once, so these keys are dropped without another; Down still adds a
  // row.
  type("009");
  press("Down");
  EXPECT_EQ(current_cell(), "1:编号");
  type("0009\t");
  EXPECT_EQ(box_text(), "") << "once in a window";
  EXPECT_EQ(current_cell(), "1:姓名");
  EXPECT_EQ(shown(), "0001|张三|100; ||0");
  type_into(0, "工资", "1");
  press("Ctrl+S");
  EXPECT_THAT(rows_of(stored(people)), testing::ElementsAre("0001|张三|1", "||0"));

  open(store("staff.ry", make_table("姓名 C(8), 编号 C(6)", {"李四|0002"})));
  type_into(0, "编号", "9");
  expect_message("“编号”列不能键入。元素连同其编号由菜单“设置定义->增加元素至某元素数据表中”加入本表。");
  EXPECT_EQ(shown(), "李四|0002");
  EXPECT_THAT(caption(), Not(HasSubstr("*")));
}

TEST_F(GridJourney, ConditionsPassOverACellLeftEmptyButNotATypedZero) {
  open("数量 N(2), 完成 L", {"5|T"},
       {.econdix = {{.condition = "数量<1"_gbk, .refuse_input = true},
                    {.condition = "!完成"_gbk, .refuse_input = true}}});
  type_into(0, "数量", "");
  press("Backspace");
  // The emptied cell reads as 0, which meets 数量<1, but an empty cell is no input and may be left.
  press("Enter");
  EXPECT_EQ(box_text(), "");
  EXPECT_EQ(current_cell(), "0:完成");

  act([&] {
    document().column(0).quick_list = QuickInputList{true, [] { return make_table("V N(2)", {"5", "6"}).column(0); }};
  });
  // 7 is outside the list of 5 and 6. Answering No empties the cell and stays on it, and the next
  // move is let through.
  type_into(0, "数量", "7\n");
  answer("超出字段值快捷输入序列所定义范围", Answer::No);
  EXPECT_EQ(current_cell(), "0:数量");
  press("Right");
  EXPECT_EQ(box_text(), "") << "a cell emptied for the user is no input of theirs";
  EXPECT_EQ(current_cell(), "0:完成");

  press("Down");
  press("Left");
  EXPECT_EQ(box_text(), "") << "nor is a logical of a new row that was never touched";
  EXPECT_EQ(current_cell(), "1:数量");
  type("0\n");
  answer("数量<1", Answer::No);
  EXPECT_EQ(current_cell(), "1:数量");
}

// Types while a move is under way, as a user does who is quicker than the formulas.
class QuickTypist : public EditorFeature {
 public:
  explicit QuickTypist(EditorWindow& window) : host_(window.shell().context.host) {}

  // Sends one burst each time a row settles. The keys are posted, so they wait in the event queue
  // as real ones do, and poll_escape() then runs in the middle of the move with them pending.
  void current_row_settled() override {
    if (bursts.empty()) return;
    for (const char character : bursts.front()) {
      const int key = character == '\n' ? Qt::Key_Return : Qt::Key_A;
      QApplication::postEvent(QApplication::focusWidget(), new QKeyEvent(QEvent::KeyPress, key, {}, QChar(character)));
    }
    // Removed before polling, so that a call that came back in here could not send the same burst
    // twice.
    bursts.erase(bursts.begin());
    QThread::msleep(50);
    host_.poll_escape();
  }

  std::vector<std::string> bursts;

 private:
  Host& host_;
};

TEST_F(GridJourney, KeysTypedDuringAMoveArriveAfterItInOrder) {
  open("代码 C(8)", {""});
  // The bursts are set after open(), so opening uses none. Enter after x adds row 2 and sends ab,
  // Enter, cd; the Enter after ab adds row 3 and sends ef, Enter. The cd was queued earlier, so
  // row 3 reads cdef, and the last Enter adds an empty row.
  editor().feature<QuickTypist>().bursts = {"ab\ncd", "ef\n"};
  type("x\n");
  EXPECT_EQ(shown(), "x; ab; cdef; ");
}

TEST_F(GridJourney, SplitPanesAndTheRecordSheetEditTheSameRows) {
  open("姓名 C(8), 工资 N(8,2), 简历 M", {"张三|1200", "李四|900"});
  DataGrid& grid = editor().grid();
  act([&] { grid.splitpartition(1); });
  EXPECT_EQ(grid.left_column(), 1u);
  act([&] { grid.changeview(); });
  ASSERT_FALSE(grid.isinbrowse());
  press("PgUp");
  press("Down");
  press("Down");
  // In the memo Enter is a line break, stored as CRLF, and no move to the next field.
  type("一\n二");

  GridPane& left = find<GridPane>("left_pane");
  click(left, left.area_of(cell(1, "姓名")).center());
  EXPECT_TRUE(grid.isinbrowse());
  type("王五\t");
  EXPECT_EQ(shown(), "张三|1200.00|一\r\n二; 王五|900.00|");
}

TEST_F(GridJourney, TheSecondClickInAMemoClearsTheMarks) {
  open("姓名 C(8), 简历 M", {"张三", "李四"});
  click_on(selector(0));
  click_on(cell(1, "简历"));
  EXPECT_TRUE(includerowblock(document()));
  click_on(cell(1, "简历"));
  EXPECT_FALSE(includerowblock(document()));
}

TEST_F(GridJourney, APictureFollowsTheRowsAndClosesWithItsEditor) {
  open("照片 C(8)", {"a.png", "b.png"}, {.efx = {formula(FormulaTrigger::EnterRecord, "=显示图片(trim(照片))")}});
  const auto pictures = [&] { return shell().main_window.findChildren<QDialog*>("editdbfformpicture"); };
  ASSERT_EQ(pictures().size(), 1);
  EXPECT_THAT(pictures().front()->windowTitle().toStdString(), HasSubstr("b.png"));
  // The open window is to be reused: one dialog remains, and its picture changes.
  act([&] { editor().grid().move_by(MoveKey::Up); });
  ASSERT_EQ(pictures().size(), 1);
  EXPECT_THAT(pictures().front()->windowTitle().toStdString(), HasSubstr("a.png"));
  close_editor();
  EXPECT_TRUE(pictures().empty());
}

TEST_F(GridJourney, APictureIsSavedUnderAnotherNameAndClosedForGood) {
  const Path photo = write_data_file("a.pbm", "P1 1 1 1\n");
  open("照片 C(200)", {"", photo.text()}, {.efx = {formula(FormulaTrigger::EnterRecord, "=显示图片(照片,'证件')")}});
  EXPECT_THAT(text_in("editdbfformpicture"), HasSubstr("证件(" + photo.text() + ")t1.dbf"));
  right_click(find("picture20080622"));
  choose({"将图片另存为"});
  choose_file(data_folder / "b.pbm");
  expect_message("已另存为文件");
  EXPECT_EQ(read_file(context().files, data_folder / "b.pbm"), read_file(context().files, photo));

  act([&] { find("editdbfformpicture").close(); });
  expect_message("图片关闭");
  // Entering this row is what the EnterRecord formula answers to, and it must not bring back a
  // window the user has closed.
  click_on(cell(0, "照片"));
  EXPECT_EQ(current_cell(), "0:照片");
  EXPECT_FALSE(is_open("editdbfformpicture"));
}

TEST_F(GridJourney, CellsThatARecordSetLocksAreKnownBeforePainting) {
  Accessory settings{
      .efx = {formula(FormulaTrigger::CurrentRecordIf, "X=iif(<<记录集.__当前编缉数据表所有可见记录>>.Y>0,1,X)")}};
  settings.options.set(EditOption::ReadOnlyInItalics);
  open("Y N(1), X N(1)", {"1", "0"}, settings);
  // The condition is true where Y>0, so for row 0 alone. The set must be there already, since the
  // option to show locked cells in italics needs it when painting.
  EXPECT_EQ(document().column(1).lock->iifdynamic.value().records(), Rows{0});
  type_into(0, "X", "7");
  expect_message("“X”列在条件“<<记录集.__当前编缉数据表所有可见记录>>.Y>0”成立的记录上不能键入。");
  type("\n");
  type_into(1, "X", "7\t");
  EXPECT_THAT(shown(), HasSubstr("1|0; 0|7"));
}

TEST_F(GridJourney, AWindowOpensNoTallerThanItsRowsNeed) {
  open("序号 C(8)", {"1"});
  const int usual = editor().sizeHint().height();
  // The stored height is 50 more than one row needs; the window takes more than the usual height
  // only with rows to fill it, as with 100.
  const Accessory tall{.layout = {.window = EditorLayout::Window{400, usual + 50, 30}}};
  open("序号 C(8)", {"1"}, tall);
  EXPECT_EQ(editor().sizeHint().height(), usual);
  open("序号 C(8)", numbers_up_to(100), tall);
  EXPECT_GT(editor().sizeHint().height(), usual);
}

struct FailingFeature : EditorFeature {
  explicit FailingFeature(EditorWindow&) {}
  // Stands for a setting that fails while a window opens: open() must still give a usable editor,
  // and the sort expression is kept as text in the note.
  void opening() override { throw Error(ErrorCode::NoTable, "!"); }
};

TEST_F(GridJourney, SettingsThatCannotBeSetUpGoIntoTheNote) {
  editors().add_feature<FailingFeature>();
  open("序号 C(8)", {"1"}, {.sortexpression = "kept"});
  EXPECT_THAT(text_in("LABELEDITTEXT"), HasSubstr("kept"));
  type("2\n");
  EXPECT_THAT(shown(), HasSubstr("2"));
}

TEST_F(GridJourney, FontDialogFitsTheCellsAndCancelPutsThemBack) {
  // A width of 0 hides the second column. Trying another font shows it for the time of the dialog,
  // and cancelling must hide it again and leave the document unchanged.
  open("姓名 C(8), 工资 N(8,2)", {"张三|1200"}, {.layout = {.column_widths = {50, 0}}});
  const QRect before = editor().grid().current_cell_area();
  menu({"设置定义", "当前窗口内字型大小"});
  click("Check1");
  fill("Spinner1", "30\t");
  EXPECT_GT(editor().grid().current_cell_area().height(), before.height());
  EXPECT_FALSE(document().column(1).hidden);
  click("取消");
  EXPECT_EQ(editor().grid().current_cell_area(), before);
  EXPECT_TRUE(document().column(1).hidden);
  EXPECT_FALSE(document().datachanged());
}

}  // namespace
}  // namespace quarn
