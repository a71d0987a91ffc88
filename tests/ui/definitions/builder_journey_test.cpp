/*
 * Plays whole sessions with the expression builder, from record sets, conditions, field lists and
 * formulas to the dialog for key pairs. The help lists insert into the text box at the caret, and
 * a confirmed text is evaluated before the result is handed over. Most tests therefore check both
 * the text that was put together and the records or the count it yields. Tests either read the
 * staff table from its file or pass it straight in as the source.
 */
#include "platform/table/table_store.h"
#include "support/journey/editor_journey.h"
#include "support/table/tables.h"
#include "ui/definitions/expression_builder.h"
#include "ui/definitions/key_pair_dialog.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class BuilderJourney : public EditorJourney {
 protected:
  void SetUp() override {
    start();
    context().tables.write(staff_file, staff);
  }

  // Returns while the builder is still open. The result is filled only when the builder closes, so
  // it is read after that.
  void open_builder(BuilderRequest request) {
    act([this, request] { result = jljtj(shell(), request); });
  }

  // The middle of the list's row with that text, which is scrolled into view.
  QPoint row_of(ListBox& list, std::string_view text) {
    for (int row = 0; row < list.count(); ++row) {
      if (list.item(row) != to_gbk(text)) continue;
      const QModelIndex index = list.model()->index(row, 0);
      // Scrolling comes first, because the rectangle read below depends on the scroll position.
      act([&] { list.scrollTo(index); });
      return {8, list.visualRect(index).center().y()};
    }
    throw std::runtime_error("no row " + std::string(text));
  }

  void click_row(std::string_view name, std::string_view text, Qt::KeyboardModifiers modifiers = {}) {
    auto& list = find<ListBox>(name);
    click(list, row_of(list, text), modifiers);
  }

  void double_click_row(std::string_view name, std::string_view text) {
    auto& list = find<ListBox>(name);
    double_click(list, row_of(list, text));
  }

  TextBox& box() { return find<TextBox>("Edit1"); }
  std::string box_value() { return to_utf8(box().value()); }

  const Table staff = make_table("姓名 C(6), 部门 C(4), 工资 N(5), 奖金 N(5)",
                                 {"张三|人事|1200|1", "李四|财务|900|2", "王五|销售|1500|3"});
  const Path staff_file = data_folder / "staff.dbf";
  BuilderResult result;
};

TEST_F(BuilderJourney, ARecordSetIsBuiltWithTheMouseAlone) {
  const std::string operand = "<<" + staff_file.text() + ">>";
  menu({"数据/过程/查询文件", "新建记录集表达式"});
  click_row("List1", "数据表文件");
  choose({"输入数据文件"});
  choose_file(staff_file);
  // A click behind the operand highlights it as a group. The bracket chosen next goes behind the
  // group and does not replace it.
  click(box());
  EXPECT_EQ(box().selected_text(), operand);
  double_click_row("List4", "(");
  EXPECT_THAT(text_in("Label1"), HasSubstr("staff.dbf>>:总计3个记录"));

  double_click_row("List3", "部门");
  click_row("List1", "(不等于)");
  click_row("List2", "财务");
  // Two values under "not equal" are joined with AND: only 张三, who is in neither 财务 nor 销售, is
  // left.
  click_row("List2", "销售", Qt::ControlModifier);
  click("确认多项值");
  click("YES");
  click(box());
  double_click_row("List4", ")");
  click("好了");
  answer("记录1个", Answer::Yes);

  EXPECT_EQ(shown(), "张三|人事|1200|1");
  EXPECT_THAT(log(), HasSubstr("打开记录集:" + operand + R"(((部门<>"财务" AND 部门<>"销售")))"));
}

TEST_F(BuilderJourney, AnOpenTableLendsItsRecords) {
  open(staff_file);
  open_builder({});
  click_row("List1", "数据表文件");
  choose({"正打开的数据表：" + staff_file.text() + " 之3个可见记录"});
  double_click_row("List4", "+");
  double_click_row("List1", "<<记录集.__当前编缉数据表之当前记录>>");
  click("好了");
  // Three visible records and the current one again: the sum keeps the duplicate.
  EXPECT_EQ(result.count, 4);
}

TEST_F(BuilderJourney, AScriptLendsTheDefinitionsAboveItsCaret) {
  hand_over(
      write_data_file("s.prg", "段内自定义(<<*记录集.甲>>=<<staff>>)\r\n段内自定义([*条件.高]=工资>1000)\r\n"_gbk));
  // With the caret at the end, both definitions stand above it and are offered.
  press("Ctrl+End");
  open_builder({});
  double_click_row("List1", "<<*记录集.甲>>");
  type("(");
  double_click_row("List3", "[*条件.高]");
  double_click_row("List4", ")");
  click("好了");
  EXPECT_EQ(to_utf8(result.text), "<<*记录集.甲>>([*条件.高])");
  // 工资>1000 holds for 1200 and 1500. The text above keeps the names of the definitions and not
  // what they stand for.
  EXPECT_EQ(result.count, 2);
}

TEST_F(BuilderJourney, AFailedConditionCanBeMendedAndClosingReturnsNothing) {
  open_builder({.mode = BuilderMode::Condition, .source = staff});
  type("工资>aA");
  press("Ctrl+Return");
  // The records have no file to name, and the name is the one the user wrote.
  EXPECT_THAT(box_text(), AllOf(HasSubstr("找不到字段或变量“aA”"), Not(HasSubstr("正在计算数据表"))));
  expect_message("");
  // No keeps the builder open with its text, so the condition can be corrected.
  answer("是否强制退出", Answer::No);
  // Fails for another reason: the field exists, but a number is compared with a text.
  fill("Edit1", "工资>'a'");
  press("Ctrl+Return");
  expect_message("");
  answer("是否强制退出", Answer::No);
  fill("Edit1", "(工资>1000)");
  type(" and 奖金>1");  // goes behind the highlighted group
  click("好了");
  // 张三 earns more than 1000 too, but his 奖金 is 1, so only 王五 meets both conditions.
  EXPECT_EQ(text_of(result.table.value()), "王五|销售|1500|3");

  open_builder({.mode = BuilderMode::Condition, .text = "x", .source = staff});
  act([this] { front().close(); });
  EXPECT_TRUE(result.closed());
}

TEST_F(BuilderJourney, AFieldListIsCompletedFromTheContextList) {
  open_builder({.mode = BuilderMode::FieldList, .text = "姓名,left(部门,2)"_gbk, .source = staff});
  // The list is shown with one expression to a line. The comma inside left(部门,2) does not split
  // it.
  EXPECT_EQ(box_value(), "姓名\r\nleft(部门,2)\r\n");
  right_click(box());
  EXPECT_THAT(popup_bars(), Contains("~复制"));
  // 部门 counts as used, though it occurs only inside left(), so 工资 and 奖金 are what gets marked. Yes
  // to the separator question joins them with a plus sign.
  choose({"->在字段列表中标记光标前的尚未被涉及的字段"});
  click("确认多选值");
  answer("分隔符", Answer::Yes);
  type("\n");

  click_row("List3", "姓名");
  // The pinyin initials of 部门 move the list to that row.
  type("bm");
  EXPECT_EQ(find<ListBox>("List3").current_item(), "部门"_gbk);
  double_click_row("List3", "部门");
  click("好了");
  EXPECT_EQ(to_utf8(result.text), "姓名,left(部门,2),工资+奖金,部门");
  EXPECT_EQ(result.outcome, BuilderOutcome::Uncounted);
}

TEST_F(BuilderJourney, TheMenuRewritesTheTextWithoutTheAssistant) {
  open_builder({.text = "a\r\n\r\nb"});
  right_click(box());
  choose({"全部区域列表形成记录集"});
  // The empty line is not dropped but becomes an empty set.
  EXPECT_EQ(box_value(), "<<a>>+<<>>+<<b>>");
  EXPECT_FALSE(is_open("List4"));

  // Offset 2 with length 1 is the a inside the first brackets.
  act([this] { box().select({2, 1}); });
  right_click(box());
  choose({"文本中所有的当前选择的字符串替换"});
  type("staff");
  click("确认");
  press("Ctrl+A");
  right_click(box());
  choose({"所选相加的各记录集倒序排列"});
  EXPECT_EQ(box_value(), "<<b>>+<<>>+<<staff>>");
}

TEST_F(BuilderJourney, TheMenuWorksOnTheHighlightedGroup) {
  open_builder({});
  type("<<?>>+<<" + staff_file.text() + ">>");
  // A right click leaves the highlighted group selected, so only the staff file is parsed, and the
  // <<?>> before it does no harm.
  right_click(box());
  choose({"显示解析所选文本处记录集的相关字段"});
  EXPECT_THAT(text_in("Label1"), HasSubstr("总计3个记录"));
  right_click(box());
  choose({"剪切"});
  EXPECT_EQ(box_value(), "<<?>>+");

  right_click(box());
  choose({"查找字符串"});
  type("?");
  click("确认");
  // The ? is in the text, but before the caret, and the search does not start over from the top.
  expect_message("未找到此字符串");
}

TEST_F(BuilderJourney, TheCheckBoxesDecideWhatADoubleClickInserts) {
  shell().engine.definitions() = {.sets = {{"S", "<<staff>>"}},
                                  .conditions = {{"C", "工资>1"_gbk, ",工资,"_gbk}},
                                  .value_groupings = {{"部门"_gbk, "G", {{"人事"_gbk, "x"}, {"财务"_gbk, "x"}}}}};
  open_builder({.mode = BuilderMode::Condition, .source = staff});
  double_click_row("List3", "[字段.部门.G]");
  // While this box is ticked, a group mark shows the field values behind it, here both departments
  // marked x. It is switched off again below, so that the mark itself is inserted.
  click("显示本分组标志值所对应的字段值");
  click_row("List2", "x");
  EXPECT_EQ(text_in("Edit1"), "财务,人事");
  double_click_row("List2", "x");
  click("显示本分组标志值所对应的字段值");
  click("YES");
  type(" and ");
  // Ticked, this inserts what the condition says, 工资>1, in place of its name. Check1 does the same
  // for record sets, and Check4 turns a field into the start of an assignment, 奖金=奖金+.
  click("Check3");
  double_click_row("List3", "[条件.C]");
  type(" and IN");
  click("Check1");
  double_click_row("List1", "<<记录集.S>>");
  type(" and ");
  click("Check4");
  double_click_row("List3", "奖金");
  EXPECT_EQ(box_value(), R"([字段.部门.G]="x" and 工资>1 and IN<<staff>> and 奖金=奖金+)");

  click_row("List1", "<<%:按表达式列表排序记录");
  EXPECT_THAT(text_in("Label1"), testing::EndsWith("逆向排序。..."));
  // The help text is longer than the label, as the dots at its end show, and a click brings the
  // next part.
  click("Label1");
  EXPECT_THAT(text_in("Label1"), testing::StartsWith("每个表达式后面可有"));
}

// Where a TAB may separate the values of a data list, Tab types one; elsewhere it moves on to the help list.
TEST_F(BuilderJourney, TabTypesATabWhereTheCaptionSaysItSeparates) {
  const std::vector<std::pair<BuilderMode, std::string>> cases = {{BuilderMode::RecordSet, "a\tb"},
                                                                   {BuilderMode::RecordSetOrField, "a\tb"},
                                                                   {BuilderMode::Condition, "a"},
                                                                   {BuilderMode::Formulas, "a"},
                                                                   {BuilderMode::FieldList, "a"}};
  for (const auto& [mode, typed] : cases) {
    const bool of_sets = mode == BuilderMode::RecordSet || mode == BuilderMode::RecordSetOrField;
    open_builder({.mode = mode, .source = of_sets ? std::nullopt : std::optional(staff)});
    // Where Tab moves on, the b goes to the help list and the box keeps only the a.
    type("a\tb");
    EXPECT_EQ(box_value(), typed) << text_in("jljtj");
    act([this] { front().close(); });
  }
  open_builder({});
  type("1\t2\n3\t4");
  click("好了");
  // Tabs separate the columns and line breaks the rows, so a typed list becomes a table without
  // any source.
  EXPECT_EQ(text_of(result.table.value()), "1|2; 3|4");
}

TEST_F(BuilderJourney, ALinkedBuilderWritesIntoItsBoxAndDiesWithIt) {
  auto owner = std::make_unique<Dialog>("owner", "");
  auto* formulas = new TextBox("formulas", "工资=1"_gbk);
  owner->setLayout(vbox({formulas}));
  // Shows the owner before each opening, because the linked builder hides it for as long as it is
  // open.
  const auto open_linked = [&] {
    owner->show();
    open_linked_builder(shell(), {.mode = BuilderMode::Formulas, .source = staff}, *formulas, *owner,
                        LinkedWindow::Hidden);
  };
  act(open_linked);
  EXPECT_FALSE(is_open("owner"));
  // Reaches the text box of the linked builder, which is there only while that builder is open;
  // afterwards the pointer is null.
  act([] { formulavar()->type_text("+奖金"_gbk); });
  click("好了");
  EXPECT_EQ(formulas->value(), "工资=1+奖金"_gbk);
  EXPECT_TRUE(owner->isVisible() && owner->isEnabled());
  EXPECT_EQ(formulavar(), nullptr);

  act(open_linked);
  // Destroying the owner also destroys the text box being edited, so the builder has to go with
  // it.
  act([&] { owner.reset(); });
  EXPECT_EQ(formulavar(), nullptr);
}

TEST_F(BuilderJourney, ALinkedBuilderAndItsPickerWorkAboveAModalWindow) {
  Dialog owner("owner", "");
  auto* formulas = new TextBox("formulas");
  owner.setLayout(vbox({formulas}));
  // The modal window keeps running during the steps below, and the builder opened next still has
  // to take clicks and keys.
  act([&] { owner.run(); });
  act([&] { open_linked_builder(shell(), {.mode = BuilderMode::Formulas, .source = staff}, *formulas, owner); });
  double_click_row("List3", "部门");
  press("Down");
  press("Right");
  type("xs ");
  click("YES");
  click("好了");
  EXPECT_EQ(to_utf8(formulas->value()), R"(部门="销售")");
  EXPECT_TRUE(owner.isVisible() && owner.isEnabled());
  // Ends the modal run before the dialog, a local object, goes out of scope.
  act([&] { owner.reject(); });
}

TEST_F(BuilderJourney, AKeyPairNeedsTwoShortExpressionsOfOneType) {
  std::optional<std::string> pair;
  const KeyPairRequest request{staff, make_table("名称 C(120), 代号 C(8)"), "", "", "工资<=>代号"_gbk};
  act([&] { pair = inputkey1key2(shell(), request); });
  click("确认");
  // The pair begins with a number on the left and a text on the right, so it is refused.
  expect_message("数值型(N)");

  double_click(*find<ComboBox>("Combo1").lineEdit());
  type("部门");
  click("好了");
  fill("Combo2", "名称");
  click("确认");
  // 名称 is 120 bytes wide, over the limit, while 代号 with 8 fits.
  expect_message("不能超过100字节");
  fill("Combo2", "代号");
  click("确认");
  // Two fields on one side become a single text key: both are turned into text and joined with
  // "_".
  EXPECT_EQ(to_utf8(pair.value()), R"(e_s(工资)+"_"+e_s(部门)<=>代号)");

  act([&] { pair = inputkey1key2(shell(), request); });
  fill("Combo1", "");
  click("确认");
  // An emptied side gives an empty pair, not the missing value that the variable started with.
  EXPECT_EQ(pair, "");
}

}  // namespace
}  // namespace quarn
