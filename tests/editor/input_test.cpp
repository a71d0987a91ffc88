/*
 * Tests what happens between a key press and a stored value: where the cursor goes, which cells
 * take input, and which checks an entry has to pass. Tests type into a cell and then commit or
 * move, which runs formulas, list checks, duplicate checks and saved conditions; a false result
 * means that the entry or the move was refused. The host answers questions from host.answers and
 * records questions and messages. Many tests reorder or filter the view, since checks must follow
 * the rows as shown and not as stored.
 */
#include "editor/formulas/view_evaluation.h"
#include "editor/input/cell_moves.h"
#include "editor/input/cell_text.h"
#include "editor/input/protection.h"
#include "editor/input/saved_conditions.h"
#include "engine/record_sets.h"
#include "support/editor/editor_test.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using InputTest = EditorTest;

// The hidden B is passed over, so Enter goes from column 0 to 2. From the last column it goes to
// the start of the next row, or straight down when enterthenright is off. Without new rows, Down
// on the last record stays where it is.
TEST_F(InputTest, KeysPassHiddenColumnsAndStopAtTheEdges) {
  Document& table = open("A N(1), B N(1), C N(1)", {"1"});
  table.column(1).hidden = true;
  EXPECT_EQ(target_of(table, MoveKey::Left), (GridPosition{0, 0}));
  EXPECT_EQ(target_of(table, MoveKey::Enter), (GridPosition{0, 2}));
  move(table, 0, "C");
  EXPECT_EQ(target_of(table, MoveKey::Right), (GridPosition{0, 2}));
  EXPECT_EQ(target_of(table, MoveKey::Enter), (GridPosition{1, 0}));
  table.accessory.enterthenright = false;
  EXPECT_EQ(target_of(table, MoveKey::Enter), (GridPosition{1, 2}));
  table.accessory.options.set(EditOption::NoNewRows);
  EXPECT_EQ(target_of(table, MoveKey::Down), (GridPosition{0, 2}));
}

TEST_F(InputTest, RelatedWindowsFollowAfterTheFormulasOfAMove) {
  struct Follower : DocumentListener {
    explicit Follower(Document& followed) : document(followed) {}
    void current_row_settled() override { seen.push_back(text_of(document.table())); }
    Document& document;
    std::vector<std::string> seen;
  };
  Document& table = open("A N(2), B N(2)", {"1"}, {.efx = {formula(FormulaTrigger::CurrentRecord, "B=A+1")}});
  const Follower& follower = table.attachment<Follower>();
  enter_text(table, "5");
  move(table, 1, "A");
  move(table, 1, "B");
  // One entry proves three things: the listener is called after B=6 was computed, after the new
  // row was added, and not again for the second move, which stays in the same row.
  EXPECT_THAT(follower.seen, ElementsAre("5|6; 0|0"));
}

TEST_F(InputTest, TextThatIsNoValueOfTheFieldIsNotStored) {
  Document& table = open("N N(4,1), D D", {"1"});
  EXPECT_FALSE(type(table, 0, "N", "1x"));
  EXPECT_FALSE(type(table, 0, "N", "12345"));
  EXPECT_FALSE(type(table, 0, "D", "2023.02.30"));
  EXPECT_EQ(host.messages.size(), 3);
  // 1.04 is rounded to the field's one decimal and equals the stored 1.0, so the table does not
  // count as changed.
  EXPECT_TRUE(type(table, 0, "N", "1.04"));
  EXPECT_FALSE(table.datachanged());
  EXPECT_TRUE(type(table, 0, "D", "20240229"));
  EXPECT_EQ(shown(table), "1.0|2024.02.29");
}

TEST_F(InputTest, AZeroTypedIntoANewRowStaysInSight) {
  Document& table = open("N N(4,1)", {"1"});
  move(table, 1, "N");
  EXPECT_EQ(cell_text(table, table.current()), "");
  EXPECT_TRUE(type(table, 1, "N", "0"));
  EXPECT_EQ(cell_text(table, table.current()), "0.0");
}

// The cursor does not enter the row anew here, yet the pick makes the EnterRecord formula run, so
// B takes over b on the move within the row.
TEST_F(InputTest, APickFromAListRunsTheFormulasForEnteringTheRow) {
  Document& table = open("A C(2), B C(2)", {"a"}, {.efx = {formula(FormulaTrigger::EnterRecord, "B=A")}});
  enter_value(table, "b", InputSource::List);
  move(table, 0, "B");
  EXPECT_EQ(shown(table), "b|b");
}

// The checked expression is a field, a number or a text, followed by A as a second check. On view
// stand 3 and 1, with 2 hidden. Typing 2 over the 3 is accepted, as its equal is out of sight;
// typing 1 is refused, and the question names the expression that found the double.
TEST_F(InputTest, DuplicatesAreSoughtAmongTheShownRowsOnly) {
  for (const std::string checked : {"A", "A*2", "str(A,5,1)"}) {
    Document& table = open("A N(4,1)", {"1", "2", "3"}, {.expofduplicatewheninput = checked + ",A"});
    table.set_order({2, 1, 0});
    table.set_filter({FilterForm::Condition, RowSet(Rows{1})});
    host.answers = {Answer::No};
    EXPECT_TRUE(type(table, 0, "A", "2")) << checked;
    ASSERT_FALSE(type(table, 0, "A", "1")) << checked;
    EXPECT_THAT(host.questions.back(), testing::HasSubstr("[" + checked + "]"));
  }
}

TEST_F(InputTest, OptionsLimitWhatCanBeEdited) {
  Document& table = open("A N(1)", {"1", "2"});
  table.accessory.options.set(EditOption::OnlyLastRecord);
  EXPECT_TRUE(activetextisreadonlyornot(table));
  move(table, 1, "A");
  EXPECT_FALSE(activetextisreadonlyornot(table));
  table.accessory.options.set(EditOption::NoChanges);
  EXPECT_TRUE(activetextisreadonlyornot(table));
}

// Each cause is told the first time that a key is typed into a cell that it locks, and nothing is written.
TEST_F(InputTest, TypingWhereNoneIsTakenIsToldOnceForEachCause) {
  use_element_fields();
  // One row offers every cause: 计 is the target of a formula, 锁 is locked because 计 is 1, 保 is in
  // the list of protected fields, and 编号 is the key.
  Accessory settings{.efx = {formula(FormulaTrigger::CurrentRecordIf, "计=1,锁=IIF(计>0,1,锁)")},
                     .writeprotectfields = to_gbk(",保,")};
  Document& table = open("编号 C(6), 姓名 C(8), 计 N(1), 保 C(1), 锁 N(1)", {"0001|张三|1||"}, settings);
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"编号", {"“编号”列不能键入。请在“姓名”列键入名称代码，所选元素连同其编号从来源记录集填入（来源记录集在右键菜单"
               "“设置源记录集及元素名称输入选项”中设置）。"}},
      {"计", {"“计”列由公式计算，不能键入。"}},
      {"保", {"“保”列已写保护，不能键入（CTRL+左键点击列标头可取消写保护）。"}},
      {"锁", {"“锁”列在条件“计>0”成立的记录上不能键入。"}},
      {"姓名", {}},
      {"编号", {}},
  };
  // The second call in each round must stay silent, and so must the return to 编号 in the last
  // round, because its cause was told in the first. 姓名 takes input and has nothing to tell.
  for (const auto& [field, told] : cases) {
    move(table, 0, field);
    host.messages.clear();
    refuse_typing(table);
    refuse_typing(table);
    EXPECT_EQ(host.messages, told) << field;
  }
  table.accessory.options.set(EditOption::NoChanges);
  refuse_typing(table);
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("禁止修改文件"))) << "the options come first";
  EXPECT_FALSE(table.datachanged());
}

// Keys come from the road that adds elements, or come along with the names typed by code, or with whole records.
TEST_F(InputTest, TypingAKeyTellsWhereTheTablesKeysComeFrom) {
  use_element_fields();
  const std::pair<const char*, const char*> cases[] = {
      {"staff.ry", "“编号”列不能键入。元素连同其编号由菜单“设置定义->增加元素至某元素数据表中”加入本表。"},
      {"staff.del", "“编号”列不能键入。本表的元素连同其编号是从元素数据表中删除时移入的。"},
  };
  for (const auto& [file, told] : cases) {
    Document& table = open(store(file, make_table("删除时间 C(19), 删除原因 C(30), 姓名 C(8), 编号 C(6)", {"|||1"})));
    move(table, 0, "编号");
    host.messages.clear();
    refuse_typing(table);
    EXPECT_THAT(host.messages, ElementsAre(told)) << file;
    // The next round opens staff.del, the partner of staff.ry, and the two may not be open
    // together.
    close(table);
  }
  context.settings.jbxx_basicinput0 = kKeysAsCodes;
  Document& table = open("姓名 C(8), 编号 C(6)", {"张三|1"}, {.editfromdbf = "<<a>>"});
  move(table, 0, "编号");
  host.messages.clear();
  refuse_typing(table);
  EXPECT_THAT(host.messages, ElementsAre("“编号”列不能键入。请在“姓名”列键入编号，所选元素连同其编号从来源记录集填入。"));

  // A table without a name field of text, or with a key that is not text, takes no keys either.
  for (const char* structure : {"编号 C(6), 工资 N(6)", "编号 N(6), 姓名 C(8)"}) {
    Document& plain = open(structure, {"1"});
    move(plain, 0, "编号");
    EXPECT_TRUE(activetextisreadonlyornot(plain)) << structure;
    host.messages.clear();
    refuse_typing(plain);
    EXPECT_THAT(host.messages, ElementsAre("“编号”列不能键入。本表不是元素表，编号只能随记录粘贴或追加至本表。"))
        << structure;
  }
}

TEST_F(InputTest, AValueOutsideARestrictedListIsKeptEmptiedOrDeletedWithItsRow) {
  Document& table = open("A C(2)", {"aa", "bb"});
  table.column(0).quick_list = QuickInputList{true, [] { return make_table("V C(4)", {"aa", "bbcc"}).column(0); }};
  // Three answers, three outcomes: Cancel keeps x, No empties the cell when the move asks again,
  // and Yes deletes the row in which y was typed. The table can be saved again afterwards. Typing
  // bb passes although the list says bbcc, so list values are compared at the width of the field.
  host.answers = {Answer::Cancel, Answer::No, Answer::Yes};
  EXPECT_FALSE(type(table, 0, "A", "x"));
  EXPECT_EQ(shown(table), "x; bb");
  EXPECT_FALSE(move(table, 1, "A"));
  EXPECT_EQ(shown(table), "; bb");
  EXPECT_TRUE(type(table, 0, "A", "bb"));
  EXPECT_FALSE(type(table, 1, "A", "y"));
  EXPECT_EQ(shown(table), "bb");
  EXPECT_TRUE(table.edit.dbfcanbesaved);
  EXPECT_THAT(host.questions.front(), StartsWith("此值“x”超出字段值快捷输入序列所定义范围\n故不可输入,是："));
}

TEST_F(InputTest, ADynamicListThatCannotBeFormedIsToldAndLetsEveryValueThrough) {
  for (const char* typed : {"x", ""}) {
    Document& table = open("A C(2)", {"aa"});
    // The empty optional says that the list could not be formed, which must not block input even
    // though the list is restrictive.
    table.column(0).quick_list = QuickInputList{true, [] { return std::optional<Column>(); }};
    host.messages.clear();
    EXPECT_TRUE(type(table, 0, "A", typed)) << typed;
    EXPECT_THAT(host.messages, ElementsAre("无法形成动态字段值快捷输入序列")) << typed;
  }
}

TEST_F(InputTest, ARefusedDuplicateIsRefusedAtEveryMoveUntilItIsCorrected) {
  Accessory settings{.efx = {formula(FormulaTrigger::CurrentRecord, "B=A*2")}, .expofduplicatewheninput = "B"};
  // Where rows may not be deleted, the refusal is a plain message instead of a question that
  // offers deletion.
  settings.options.set(EditOption::NoDeletingRows);
  Document& table = open("A N(2), B N(2)", {"1|2", "2|4"}, settings);
  // The double arises in the computed field: A=1 gives B=2, which the first row holds already. The
  // formula therefore has to run before the check. The table stays barred from saving until A=3
  // gives B=6.
  EXPECT_FALSE(type(table, 1, "A", "1"));
  EXPECT_FALSE(move(table, 0, "A"));
  EXPECT_FALSE(commit_cell(table));
  EXPECT_FALSE(table.edit.dbfcanbesaved);
  const char* refusal = "所显示记录中检测字段表达式[B]有重复值:2\n,不可输入。";
  EXPECT_THAT(host.messages, ElementsAre(refusal, refusal));

  enter_text(table, "3");
  EXPECT_TRUE(move(table, 0, "A"));
  EXPECT_EQ(shown(table), "1|2; 3|6");
}

TEST_F(InputTest, ConditionsWarnOrRefuseByTheirTriggerFields) {
  // Typing A=9 sets off the warning and the report about the condition that cannot be evaluated,
  // but not the third condition: 9+1 is above 9, yet its trigger field is B. The name b matches
  // without regard to case.
  const std::vector<SavedCondition> conditions = {{.condition = "A>5", .note = "large", .warn_on_input = true},
                                                  {.condition = "nothing>0", .refuse_input = true},
                                                  {.condition = "A+B>9", .trigger_fields = "b", .refuse_input = true}};
  Document& table = open("A N(2), B N(2)", {"1|1"}, {.econdix = conditions});
  EXPECT_TRUE(type(table, 0, "A", "9"));
  EXPECT_THAT(host.messages,
              ElementsAre("检测到第1记录符合条件:large", StartsWith("tjerrhandle出错代码段:nothing>0\n")));

  host.answers = {Answer::No};
  move(table, 0, "B");
  // Now 9+2 is above 9 and B is the edited field, so the entry is refused. The answer No keeps the
  // row, and B goes back to 1.
  enter_value(table, 2, InputSource::List);
  EXPECT_FALSE(commit_cell(table));
  EXPECT_THAT(host.questions,
              ElementsAre("检测到条件:\nA+B>9\n不能被输入\n是否需要删除当前记录行？按N则重薪输入或清空本单元格数据"));
  EXPECT_EQ(shown(table), "9|1");
}

// Moving onto a row with a bad stored value is allowed; leaving it is not, although nothing was
// typed there. Three refusals raise two questions, so one of them repeats the verdict without
// asking.
TEST_F(InputTest, AStoredValueThatIsRefusedIsRefusedAtEveryMoveUntilItIsCorrected) {
  Document& table = open("A N(2)", {"1", "9"}, {.econdix = {{.condition = "A>5", .refuse_input = true}}});
  host.answers = {Answer::No, Answer::No, Answer::No};
  EXPECT_TRUE(move(table, 1, "A"));
  EXPECT_FALSE(move(table, 0, "A"));
  EXPECT_FALSE(move(table, 0, "A"));
  EXPECT_FALSE(commit_cell(table));
  EXPECT_FALSE(table.edit.dbfcanbesaved);
  EXPECT_TRUE(enter_text(table, "3"));
  EXPECT_TRUE(move(table, 0, "A"));
  EXPECT_EQ(host.questions.size(), 2);
}

TEST_F(InputTest, AConditionReadsThePreviousRowOfTheSameElement) {
  use_element_fields();
  const std::string falls = "A<相隔N个记录后的字段表达式值(A,-1)"_gbk;
  // The keys hold a double quote, so a search by key breaks if the value is put into an expression
  // unescaped. The row before holds 5: typing 7 passes, and 4 and 3 each warn, the latter through
  // the form that looks for the same key.
  Document& table = open("姓名 C(8), 编号 C(6), A N(2)", {"|q\"|5", "|q\"|6"},
                         {.econdix = {{.condition = falls, .note = "falls", .warn_on_input = true}}});
  type(table, 1, "A", "7");
  EXPECT_THAT(host.messages, IsEmpty());
  type(table, 1, "A", "4");
  table.accessory.econdix[0].condition = "A<相隔N个记录后的字段表达式值(A,-1,编号)"_gbk;
  type(table, 1, "A", "3");
  EXPECT_THAT(host.messages, ElementsAre("检测到第2记录符合条件:falls", "检测到第2记录符合条件:falls"));
  // A call inside a string literal is text and must not be replaced.
  EXPECT_EQ(replgw_nextval(table, "'" + falls + "'"), "'" + falls + "'");
}

TEST_F(InputTest, AConditionThatCannotBeEvaluatedLetsInputThroughAndIsToldOnce) {
  Document& table = open("A N(2)", {"1", "2"}, {.econdix = {{.condition = "1/0>0", .refuse_input = true}}});
  EXPECT_TRUE(type(table, 0, "A", "3"));
  EXPECT_TRUE(type(table, 1, "A", "4"));
  EXPECT_TRUE(type(table, 0, "A", "5"));
  EXPECT_EQ(shown(table), "5; 4");
  ASSERT_EQ(host.messages.size(), 1);
  EXPECT_THAT(host.messages[0], StartsWith("tjerrhandle出错代码段:1/0>0\n"));
  EXPECT_THAT(host.messages[0], HasSubstr("出错原因:"));

  // Being told once goes with the text of the condition: the same one stays silent on later input,
  // while a changed one is reported again.
  table.accessory.econdix[0].condition = "A/0>0";
  EXPECT_TRUE(type(table, 1, "A", "6"));
  EXPECT_TRUE(type(table, 1, "A", "7"));
  ASSERT_EQ(host.messages.size(), 2) << "a changed condition is told anew";
  EXPECT_THAT(host.messages[1], StartsWith("tjerrhandle出错代码段:A/0>0\n"));

  table.accessory.econdix[0].condition = "相隔N个记录后的字段表达式值(A,-1,NOSUCH)>A"_gbk;
  EXPECT_TRUE(type(table, 1, "A", "8"));
  EXPECT_TRUE(type(table, 0, "A", "9"));
  ASSERT_EQ(host.messages.size(), 3) << "nor does one that reads other rows";
  EXPECT_THAT(host.messages[2], HasSubstr("NOSUCH"));
}

// Shown in another order than stored, so that the row before the second is the second record.
TEST_F(InputTest, EveryTestOnTheCurrentRowReadsTheRowShownBeforeIt) {
  const std::string before = "相隔N个记录后的字段表达式值(A,-1)"_gbk;
  const std::string current = "<<记录集.__当前编缉数据表之当前记录>>"_gbk;
  struct Road {
    std::string name;
    Accessory settings;
  };
  const Road roads[] = {
      {"condition", {.econdix = {{.condition = before + ">A", .refuse_input = true}}}},
      {"formula",
       {.efx = {formula(FormulaTrigger::CurrentRecord, "B=相隔N个记录后的字段表达式值(A,-1)")},
        .econdix = {{.condition = "B>A", .refuse_input = true}}}},
      {"current record", {.econdix = {{.condition = current + ".(" + before + ")>A", .refuse_input = true}}}},
      {"duplicates", {.expofduplicatewheninput = "A," + before}},
  };
  // In view order the 1 stands before the 5. Typing 0 over the 5 makes the row before larger, 1>0,
  // so the condition refuses. By stored order this row would be the first, which reads itself, and
  // 0>0 would let it pass.
  for (Road road : roads) {
    road.settings.options.set(EditOption::NoDeletingRows);
    Document& table = open("A N(2), B N(2)", {"5", "1"}, road.settings);
    table.set_order({1, 0});
    EXPECT_FALSE(type(table, 1, "A", "0")) << road.name;
  }

  Document& table = open("A N(2)", {"5", "1"});
  table.set_order({1, 0});
  move(table, 1, "A");
  // Record sets name the current table without saying which; this object makes the document the
  // one meant while it lives.
  const AsCurrentEditor acting(table);
  EXPECT_EQ(text_of(evaluate_record_set(engine, current + "(" + before + "<A)").value()), "5|2");
}

// An empty value (blank, 0, F, an empty date) is not checked; one that the user has just entered, such as a typed or
// picked 0 or .F., is. A value that another road writes over the entry is no entry.
TEST_F(InputTest, ConditionsPassOverAnEmptyValueThatWasNotTyped) {
  struct Case {
    const char* name;
    const char* condition;
    std::function<bool(Document&)> act;
    bool passes;
  };
  const auto typing = [](const char* field, const char* text) {
    return [=](Document& table) { return type(table, 0, field, text); };
  };
  // What counts is whether the user entered the value, not the value itself. A 0 typed into a
  // blank row is checked although the field held 0 before, while clearing a field also yields 0
  // and is passed over.
  const Case cases[] = {
      {"a number cleared", "A<1", typing("A", ""), true},
      {"a number cleared with blanks", "A<1", typing("A", "  "), true},
      {"a typed 0", "A<1", typing("A", "0"), false},
      {"a typed F", "!L", typing("L", "F"), false},
      {"a typed .F.", "!L", typing("L", ".f."), false},
      {"a 0 typed where no number was", "A<1",
       [](Document& table) { return move(table, 1, "A") && move(table, 1, "L") && type(table, 1, "A", "0"); }, false},
      {"an untouched F of a new row", "!L", [](Document& table) { return move(table, 1, "L") && move(table, 1, "A"); },
       true},
      {"a number emptied after a value outside its list", "A<1",
       [](Document& table) {
         // The 7 is outside the list, and the answer No empties the cell. The 0 that results comes
         // from the program, so the later moves must pass without the condition being asked.
         table.column(column_of(table, "A")).quick_list =
             QuickInputList{true, [] {
                              return make_table("V N(2)", {"5", "6"}).column(0);
                            }};
         return !type(table, 0, "A", "7") && move(table, 0, "L") && move(table, 0, "A") && move(table, 0, "L");
       },
       true},
      {"a 0 picked from a list", "A<1",
       [](Document& table) {
         return move(table, 0, "A") && enter_text(table, "0", InputSource::List) && move(table, 0, "L");
       },
       false},
      {"a blank row picked from a list", "A<1",
       [](Document& table) {
         return move(table, 0, "A") && enter_text(table, "", InputSource::List) && move(table, 0, "L");
       },
       true},
      {"a date cleared", "empty(D)", typing("D", ""), true},
      {"a typed value that a column write makes 0", "A<1",
       [](Document& table) {
         // The write replaces the typed 3 by 0 before the move checks the row; the comma
         // expression then returns the result of the move.
         const std::size_t field = *table.table().find("A");
         return move(table, 0, "A") && enter_text(table, "3") &&
                (table.write_cells([&](Table& cells) { cells.set(0, field, Decimal(0)); }), move(table, 0, "L"));
       },
       true},
      {"a typed value that a cell write makes 0", "A<1",
       [](Document& table) {
         return move(table, 0, "A") && enter_text(table, "3") &&
                (table.set_value(table.current(), Decimal(0)), move(table, 0, "L"));
       },
       true},
  };
  for (const Case& each : cases) {
    Document& table = open("L L, A N(2), D D", {"T|5|2024.01.01"},
                           {.econdix = {{.condition = each.condition, .refuse_input = true}}});
    host.answers = {Answer::No, Answer::No, Answer::No};
    host.questions.clear();
    EXPECT_EQ(each.act(table), each.passes) << each.name;
    // Questions are counted by their opening words, since the case with the list asks a question
    // of its own.
    EXPECT_EQ(
        std::ranges::count_if(host.questions, [](const std::string& text) { return text.starts_with("检测到条件:"); }),
        each.passes ? 0 : 1)
        << each.name;
  }
}

// Shown in another order than stored: a cell is locked by the value in the row shown before it.
TEST_F(InputTest, ALockThatReadsAnotherRowReadsTheRowsShown) {
  Accessory settings{
      .efx = {formula(FormulaTrigger::CurrentRecordIf, "X=iif(相隔N个记录后的字段表达式值(Y,-1)>0,1,X)")}};
  settings.options.set(EditOption::ReadOnlyInItalics);
  Document& table = open("Y N(1), X N(1)", {"0|0", "1|0", "0|0"}, settings);
  const std::size_t x = column_of(table, "X");
  // Y is 0, 1, 0. The third row follows the 1 and is locked; the second follows a 0 and is free.
  EXPECT_TRUE(editdbfgriddynamicfont(table, {2, x}));
  EXPECT_FALSE(editdbfgriddynamicfont(table, {1, x}));
  table.set_order({2, 1, 0});
  // The position given here names the stored row, not its place on view. After the reversal stored
  // row 0 is shown last, behind the 1, and is locked, while stored row 2 is shown first. The move
  // below counts rows as shown, so its row 2 is that same stored row 0.
  EXPECT_TRUE(editdbfgriddynamicfont(table, {0, x}));
  EXPECT_FALSE(editdbfgriddynamicfont(table, {1, x}));
  EXPECT_FALSE(editdbfgriddynamicfont(table, {2, x}));
  move(table, 2, "X");
  EXPECT_TRUE(activetextisreadonlyornot(table));
}

// Each names the condition as written, the kind of run that tested it, and the table: a template in it that cannot
// be computed as well.
TEST_F(InputTest, AConditionThatCannotBeEvaluatedIsToldWithTheRunAndTheTable) {
  for (const char* condition :
       {"A/0>0", "ctod('2024.01.01')+A/0>date()", R"("{{A/0}}"="x")", "A/0>____记录号", "A>0 and A ____记录号"}) {
    const SavedCondition failing{.condition = to_gbk(condition), .refuse_input = true};
    Document& table = open("A N(2)", {"1"}, {.econdix = {failing}});
    const std::string code_line = "出错代码段:" + std::string(condition) + "\n";
    // The last condition is not a valid expression, so its message names the unknown word instead
    // of giving a cause found while computing.
    const std::string reason = condition == std::string("A>0 and A ____记录号") ? "无法识别“____记录号”" : "出错原因:";
    const std::string table_line = "正在计算数据表:<<" + table.file.editpredbf.text() + ">>\n";
    // Three ways to test the same condition: typing, selecting records, and econdixmmss, whose
    // messages name another kind of run. One message has to carry the condition, the run, the
    // table and the reason together.
    const std::pair<std::function<void()>, const char*> roads[] = {
        {[&] { type(table, 0, "A", "3"); }, "删除条件表达式"},
        {[&] { records_meeting(table, failing.condition); }, "删除条件表达式"},
        {[&] { econdixmmss(table, failing); }, "拷贝条件表达式"},
    };
    for (const auto& [road, run] : roads) {
      host.messages.clear();
      road();
      EXPECT_THAT(host.messages, Contains(AllOf(HasSubstr(code_line + "其中:" + run + "\n"), HasSubstr(table_line),
                                                HasSubstr(reason))))
          << condition << " " << run;
    }
  }
}

TEST_F(InputTest, ADuplicateCheckThatCannotBeEvaluatedLetsInputThroughAndIsToldOnce) {
  const std::pair<const char*, const char*> checks[] = {
      {"A/0", "表达式[(A/0)]无法计算"},
      {"1/(A-3)", "表达式[(1/(A-3))]无法计算"},  // only in the row as it will be
      {"NOSUCH", "字段“NOSUCH” 不存在"},
  };
  for (const auto& [check, message] : checks) {
    Document& table = open("A N(2)", {"1", "2"}, {.expofduplicatewheninput = "A," + std::string(check)});
    // The typed values differ from each other, so the check on A finds no double and the result
    // depends on the failing expression alone.
    host.messages.clear();
    EXPECT_TRUE(type(table, 0, "A", "3")) << check;
    EXPECT_TRUE(type(table, 1, "A", "4")) << check;
    EXPECT_TRUE(type(table, 0, "A", "5")) << check;
    EXPECT_EQ(shown(table), "5; 4");
    ASSERT_EQ(host.messages.size(), 1) << check;
    EXPECT_THAT(host.messages[0], StartsWith(message));
    // The name of an internal helper column must not reach the user.
    EXPECT_THAT(host.messages[0], Not(HasSubstr("_computed_")));
  }
}

// What a check on leaving a row, or a condition on the current record, finds of other rows is what the function finds
// on the whole table: before the first row stands the first row, after the last a blank one, and with a value to
// match, the nearest row that has it within the distance, else the row itself. Named conditions and extended fields
// read them alike.
TEST_F(InputTest, AConditionOnOtherRowsGivesTheTablesAnswerOnEveryRow) {
  use_element_fields();
  const std::string call = "相隔N个记录后的字段表达式值"_gbk;
  engine.definitions().conditions = {{"BEFORE", call + "(A,-1)>A"},
                                     {"AFTER(N)", call + "(A,N)>A or [条件.BEFORE]"_gbk}};
  engine.definitions().computed_fields = {
      {.name = "PREVIOUS", .custom = ComputedField::Custom{.expression = call + "(A,-1)"}},
      {.name = "RISE", .rules = {{call + "(A,1)>A", "Y"}, {"", "N"}}}};
  // With A = -3, 5, 3, 7 the previous value is larger on the third row alone, as 5>3, and the next
  // one is smaller on the second, 3<5, and on the last, where the blank row gives 0<7. Distance 9
  // runs past either end. With the key, row 3 finds its a two rows up, and -3<3 meets the
  // condition.
  const std::vector<std::string> conditions = {
      "[条件.BEFORE]"_gbk,
      "A>-9 and [条件.AFTER(1)]"_gbk,
      "[字段..PREVIOUS]>A"_gbk,
      "[字段..RISE]='Y'"_gbk,
      call + "(A,-1)>A",
      call + "(A,1)<A",
      call + "(A,-9)=A",
      call + "(A,9)=0",
      call + "(A,-2,编号)<A"_gbk,
      call + "(A,2,编号,'a')>A"_gbk,
      call + "(A,3,A>0)<>A",
      call + "(B,-1)>B",
      call + "(" + call + "(A,-1),-1)>A",
      call + "(A,-1)>A and '" + call + "(A,1)'<>''",
  };
  struct Shape {
    const char* structure;
    std::vector<std::string> rows;
    const char* key_pair;
  };
  const Shape shapes[] = {
      {"姓名 C(8), 编号 C(6), A N(3), B N(3)", {"|a|-3|-6", "|b|5|10", "|a|3|6", "|a|7|14"}, ""},
      {"关联 C(2), A N(3), B N(3), 编号 C(2)", {"x|-3|-6|a", "y|5|10|b", "z|3|6|a", "w|7|14|a"}, "B<=>B"},
  };
  const std::string current = "<<记录集.__当前编缉数据表之当前记录>>"_gbk;
  for (const Shape& shape : shapes) {
    Accessory settings{.efx = {formula(FormulaTrigger::CurrentRecord, "B=A*2")}};
    for (std::size_t index = 0; index < conditions.size(); ++index) {
      // The note carries the index of the condition, so a warning can be traced back to it. B
      // already equals A*2, so moving through the rows changes no values.
      settings.econdix.push_back({.condition = conditions[index],
                                  .note = std::to_string(index),
                                  .warn_on_input = true,
                                  .key_pair = shape.key_pair});
    }
    Document& table = open(shape.structure, shape.rows, settings);
    std::vector<std::set<Row>> warned(conditions.size());
    std::vector<std::set<Row>> selected(conditions.size());
    // A row is checked when the cursor leaves it, so the path has to go on after row 3. Rows
    // visited twice do no harm, because the results are collected in sets.
    for (const Row row : {0, 1, 2, 3, 0, 1}) {
      host.messages.clear();
      move(table, row, "A");
      const std::string prefix = "检测到第";
      for (const std::string& message : host.messages) {
        ASSERT_THAT(message, StartsWith(prefix));
        const std::size_t number_end = message.find("记录", prefix.size());
        // Messages count records from 1 and Row counts from 0: a message for record 3 with note 7
        // puts row 2 into warned[7].
        const Row checked = std::stol(message.substr(prefix.size(), number_end - prefix.size())) - 1;
        warned.at(std::stoul(message.substr(message.find(':') + 1))).insert(checked);
      }
      const AsCurrentEditor acting(table);
      for (std::size_t index = 0; index < conditions.size(); ++index) {
        const std::optional<Table> found = evaluate_record_set(engine, current + "(" + conditions[index] + ")");
        if (found && found->row_count() > 0) selected[index].insert(row);
      }
    }
    for (std::size_t index = 0; index < conditions.size(); ++index) {
      const std::optional<Rows> meeting = records_meeting(table, conditions[index], shape.key_pair);
      ASSERT_TRUE(meeting) << conditions[index];
      const std::set<Row> expected(meeting->begin(), meeting->end());
      EXPECT_EQ(warned[index], expected) << shape.structure << ": " << conditions[index];
      EXPECT_EQ(selected[index], expected) << shape.structure << ": " << conditions[index];
    }
  }

  // The row itself is read as it will be, after the formulas of what was typed.
  Document& table = open("A N(3), B N(3)", {"-3|-6", "5|10"},
                         {.efx = {formula(FormulaTrigger::CurrentRecord, "B=A*2")},
                          .econdix = {{.condition = call + "(B,-1)>B", .refuse_input = true}}});
  host.answers = {Answer::No};
  // Typing -5 makes B -10. The first row stands before itself and must read this new value, as
  // -10>-10 lets it pass where the old -6>-10 would refuse. On the next row -6 gives B=-12, and
  // -10>-12 refuses it.
  EXPECT_TRUE(type(table, 0, "A", "-5"));
  EXPECT_FALSE(type(table, 1, "A", "-6"));
}

}  // namespace
}  // namespace quarn
