/*
 * Drives the dialogs that write statement blocks into a script, and compares the text that ends up
 * in the script editor. A test opens a script, calls a command from it, fills the dialog that
 * appears and confirms it. Many tests then put the caret back into the block and confirm once
 * more, so that reading a statement is checked against writing it. In typed and expected texts, $/
 * stands before the names of the tables; a table picked in a file dialog comes out of script() in
 * that form too.
 */
#include "queries/sorted_totals.h"
#include "ui/scripts/script_journey.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StatementDialogs : public ScriptJourney {
 protected:
  // Leaves the dialog of the given command open over a new script, so a test can go straight on to
  // filling fields.
  void begin(const std::string& bar) {
    menu({"数据/过程/查询文件", "新建过程脚本程序"});
    command(bar);
  }

  // Confirms the open dialog, and then the one that reads its statement back.
  void expect_written_twice(const std::string& expected) {
    click("ok");
    EXPECT_EQ(script(), expected);
    // The caret has to stand in the block, as the edit command works on the statement it finds
    // there. Nothing is changed before the second confirm, so a field that is read back wrongly
    // shows up as a different text.
    put_caret_behind("*");
    command("编缉光标处内容");
    click("ok");
    EXPECT_FALSE(is_open("MAKEPROGRAMFM1"));
    EXPECT_EQ(script(), expected);
  }

  // Works on the expression builder that the button opens. Ctrl+A makes the new text replace what
  // the builder took over from the field. A failed ASSERT leaves just this helper, not the test
  // that called it, so the button and the message box text are added to tell where it stopped.
  void build_with(const char* button, std::string_view text) {
    click(button);
    ASSERT_TRUE(is_open("jljtj")) << button << box_text();
    press("Ctrl+A");
    type(placed(text));
    click("Command3");
    ASSERT_FALSE(is_open("jljtj")) << button << box_text();
  }
};

// The remark loses its trailing semicolons. The record set is wrapped in a second pair of
// brackets, and (!IN<<$/工资.dbf>>) behind it names the table that is appended to.
TEST_F(StatementDialogs, Append) {
  begin("追加记录集");
  fill("remark", "新人;;");
  click("数据表名称");
  choose_file(file("工资.dbf"));
  fill("record_set", placed("<<$/扣款>>\n"));
  click("new_only");
  click("merge_fields");
  fill("formulas", "应发=应处理额");
  expect_written_twice(
      "\n*新人\n数据表名称=[$/工资.dbf]\n欲追加的记录集=[<<<<$/扣款>>>>(!IN<<$/工资.dbf>>)]\n"
      "是否计算并追加后按主键值汇总=否\n是否将所追加的记录集的所有字段合并到数据表中=是\n"
      "限定追加记录集的字段列表=[]\n公式列表=[应发=应处理额]\n追加记录集\n*");
}

TEST_F(StatementDialogs, Calculation) {
  begin("表字段计算");
  EXPECT_FALSE(find("计算范围").isEnabled());
  // The tab leaves the field, which is when the table is looked up; the message shows that .dbf is
  // added to a bare name.
  fill("table", "没有\t");
  expect_message("没有.dbf不存在或无法打开");
  fill("table", placed("$/工资\t"));
  // The formulas are still empty here, so there is no record set whose fields could be linked, and
  // the button answers with a message.
  click("当计算范围中出现数据表时，设定关联字段表达式");
  expect_message("计算公式内无法析出记录集");
  // This value holds square brackets itself, so the block encloses it in single quotes, '姓名=[张三]',
  // where the other values stand in [ ].
  fill("range", "姓名=[张三]");
  click("first_per_key");
  fill("formulas", "实发=应发\n");
  expect_written_twice(
      "\n*\n数据表名称=[$/工资]\n计算范围='姓名=[张三]'\n数据表与计算范围中所含表的关联字段表达式=[]\n"
      "若有重复的记录只处理第一个=是\n计算公式=[实发=应发]\n数据表与计算公式中所含表的关联字段表达式=[]\n"
      "生成文件=[]\n表字段计算\n*");
}

TEST_F(StatementDialogs, DeductionKeepsTheNextPass) {
  begin("扣补处理");
  click("扣减操作");
  fill("table", placed("$/工资"));
  fill("expression", "应发(扣除)实发");
  // The limit gets no line of its own in the block: 10 is joined to the expression as
  // 应发(扣除)实发#结果字段限额#10 and has to be taken apart again when the block is read.
  fill("limit", "10");
  click("扣补来源表");
  choose_file(file("工资.dbf"));
  expect_message("不是应补或应扣数据表");
  fill("source", placed("$/扣款\t"));
  EXPECT_EQ(find<QSpinBox>("pass").maximum(), 3);
  // 3 is the highest pass the spinner allows at this point, so the second confirm also shows that
  // reading the block back does not lower it.
  find<QSpinBox>("pass").setValue(3);
  expect_written_twice(
      "\n*\n操作类型=扣减\n扣补目的表=[$/"
      "工资]\n扣补目的表范围=[]\n扣补构成字段表达式=[应发(扣除)实发#结果字段限额#10]\n"
      "扣补来源表=[$/扣款]\n扣补来源表范围=[]\n扣补处理号=3\n扣补处理\n*");
}

TEST_F(StatementDialogs, SortedTotals) {
  begin("记录集（排序汇总）形成数据表");
  // Sorting stays disabled until a record set has been entered.
  EXPECT_FALSE(find("排序字段表达式列表").isEnabled());
  fill("record_set", placed("<<$/工资>>\n"));
  EXPECT_TRUE(find("排序字段表达式列表").isEnabled());
  fill("output_list", "*姓名,年薪=应发*12");
  fill("group_list", ",");
  fill("output", "<S>");
  expect_written_twice(
      "\n*\n记录集=[<<$/工资>>]\n输出字段表达式=[*姓名,年薪=应发*12]\n排序字段表达式=[]\n汇总分组字段表达式=[,]\n"
      "输出表名称=[<S>]\n记录集（排序汇总）形成数据表\n*");
}

TEST_F(StatementDialogs, AQueryKeepsItsRemark) {
  begin("记录集查询输出");
  fill("cx_jlj", placed("<<$/工资>>\n"));
  fill("cx_btm", "甲");
  click("确定参数并退出");
  put_caret_behind("*");
  // Nothing is selected, so this inserts the remark right behind the star that opens the block.
  box().replace_selection("why");
  const std::string written = script();
  EXPECT_THAT(written, HasSubstr("*why\n查询_标题名=[甲]\n查询_记录集=[<<$/工资>>]\n"));

  // The title goes to 乙 and back to 甲. After both edits the script must equal the first one to the
  // byte, so neither the remark nor the other parameters may shift or pile up.
  for (const char* title : {"乙", "甲"}) {
    put_caret_behind("*");
    command("编缉光标处内容");
    fill("cx_btm", title);
    click("确定参数并退出");
    EXPECT_THAT(script(), HasSubstr(title));
  }
  EXPECT_EQ(script(), written);
}

TEST_F(StatementDialogs, TheBuilderWorksOnTheTableAndKnowsTheDefinitionsAbove) {
  open_script("\n*\n段内自定义([*条件.高薪]=应发>150)\n*");
  // The caret goes below the definition, since the dialog is to know the names defined above the
  // place it was called from.
  press("Ctrl+End");
  command("表字段计算");
  fill("table", placed("$/工资\t"));
  // The trailing space is there on purpose: after the builder has confirmed the range, the field
  // holds it without the space.
  fill("range", "[*条件.高薪] ");
  fill("formulas", "实发=应发");
  for (const char* button : {"计算范围", "编缉公式"}) {
    click(button);
    click("Command3");
    EXPECT_FALSE(is_open("jljtj")) << box_text();
  }
  EXPECT_EQ(text_in("range"), "[*条件.高薪]");
  click("ok");
  EXPECT_THAT(script(), HasSubstr("计算公式=[实发=应发]"));
}

TEST_F(StatementDialogs, AppendIsFilledByItsButtons) {
  begin("追加记录集");
  fill("table", placed("$/工资\t"));
  build_with("欲追加的记录集", "<<$/扣款>>");
  fill("fields", "应处理额");
  // The picker opens with 应处理额 as the field list, and confirming it gives 姓名,应处理额,编号.
  click("pick_fields");
  click("Command1");
  build_with("edit_formulas", "应发=应处理额");
  click("ok");
  EXPECT_THAT(script(), HasSubstr("欲追加的记录集=[<<$/扣款>>]"));
  EXPECT_THAT(script(), HasSubstr("字段列表=[姓名,应处理额,编号]\n公式列表=[应发=应处理额]"));
}

TEST_F(StatementDialogs, AKeyPairIsChosenAgainstTheFirstRecordSet) {
  begin("表字段计算");
  fill("table", placed("$/工资\t"));
  // The link dialog needs a record set in the formulas to pair with the table; here it is
  // <<$/扣款>>. One field is chosen for either side, and the pair is joined by <=>.
  fill("formulas", placed("扣除=<<$/扣款>>.应处理额"));
  click("当计算公式列表中出现数据表时，设定关联字段表达式");
  fill("Combo1", "姓名");
  fill("Combo2", "姓名");
  click("Command1");
  EXPECT_EQ(text_in("formula_keys"), "姓名<=>姓名");
}

TEST_F(StatementDialogs, DeductionIsFilledByItsButtons) {
  begin("扣补处理");
  fill("table", placed("$/工资\t"));
  fill("source", placed("$/扣款\t"));
  find<QSpinBox>("pass").setValue(2);
  fill("expression", "应发(扣除)");
  click("pick_fields");
  click("Command1");
  build_with("edit_target_range", "应发>0");
  build_with("edit_source_range", "应处理额>0");
  // Of this list the expression takes over the part before the comma, 应发/2, as the limit. The
  // amount follows behind its own mark, 应处理额/3.
  build_with("edit_limit", "应发/2,实发");
  build_with("edit_amount", "应处理额/3");
  click("ok");
  EXPECT_THAT(
      script(),
      HasSubstr("范围=[应发>0]\n扣补构成字段表达式=[应发(扣除)#结果字段限额#应发/2#次扣补推荐额#应处理额/3]\n"));
  EXPECT_THAT(script(), HasSubstr("扣补来源表范围=[应处理额>0]"));
}

TEST_F(StatementDialogs, TotalsAreSortedAndGroupedByTheirOutputItems) {
  begin("记录集（排序汇总）形成数据表");
  build_with("edit_record_set", "<<$/工资>>");
  // 年薪 comes into being in the output list, so that list is built before the sorting and grouping
  // that name it. The sort item 年薪[/D] has brackets and is therefore written in single quotes.
  build_with("edit_output_list", "年薪=应发*12");
  build_with("edit_sort_list", "年薪[/D]");
  build_with("edit_group_list", "年薪");
  click("ok");
  EXPECT_THAT(script(),
              HasSubstr("输出字段表达式=[年薪=应发*12]\n排序字段表达式='年薪[/D]'\n汇总分组字段表达式=[年薪]"));
}

TEST_F(StatementDialogs, DefinitionsAndItemsComeFromTheBuilder) {
  begin("插入段内自定义");
  click("字段");
  fill("name", "键");
  build_with("edit_reference", "<<$/工资>>");
  build_with("edit_value", "姓名");
  click("ok");
  // The second statement is added behind the first as a block with its own pair of star lines,
  // which is why two stars meet in the expected text.
  command("枚举开始");
  build_with("edit_items", "<<$/工资>>");
  click("ok");
  EXPECT_EQ(script(), "\n*\n段内自定义(<<$/工资>>:[*字段.键]=姓名)\n*\n*\n枚举开始(<<$/工资>>)\n*");
}

TEST_F(StatementDialogs, AParameterisedDefinitionPassesTheBuilderWithoutValues) {
  begin("插入段内自定义");
  click("条件");
  fill("name", "高(n)");
  build_with("edit_reference", "<<$/工资>>");
  // n is the parameter from 高(n) and has no value yet; the builder must accept the expression all
  // the same.
  build_with("edit_value", "应发>n");
  click("ok");
  EXPECT_EQ(script(), "\n*\n段内自定义(<<$/工资>>:[*条件.高(n)]=应发>n)\n*");
}

TEST_F(StatementDialogs, OnlyTheEditedBlockIsReplaced) {
  open_script("a=1\n*\n枚举开始(甲,乙)\n*\nb=2");
  put_caret_behind("甲");
  command("编缉光标处内容");
  // The script is changed while the dialog is open. Replacing a by longer_name moves the block 10
  // bytes down, and the confirm must still replace the block where it stands now.
  click(box());
  press("Ctrl+F");
  fill("sought", "a");
  fill("replacement", "longer_name");
  click("全部替换");
  fill("edit1", "丙,丁");
  click("ok");
  EXPECT_EQ(script(), "longer_name=1\n*\n枚举开始(丙,丁)\n*\nb=2");

  put_caret_behind("丙");
  // The selection runs from behind 丙 to the end of the script. A new statement has to go in after
  // it, without overwriting the selected 丁.
  box().select({box().caret(), box().value().size() - box().caret()});
  command("枚举开始");
  fill("edit1", "x,y");
  click("ok");
  EXPECT_THAT(script(), testing::ContainsRegex("丙,丁.*x,y"));
}

TEST_F(StatementDialogs, FileOperation) {
  begin("文件操作");
  fill("source", "*.bak\n");
  click("删除(注意备份)");
  // Deleting needs no target, so the field is disabled and the block keeps an empty pair of quotes
  // for it.
  EXPECT_FALSE(find("target").isEnabled());
  expect_written_twice("\n*\n源文件名=\"*.bak\"\n操作方式=删除\n目标文件名=\"\"\n文件操作\n*");
}

TEST_F(StatementDialogs, Enumeration) {
  begin("枚举开始");
  // The two lines become two groups joined by a comma. (x,y) is filled up to the three places of
  // (1,2,3) and so reads (x,y,); the backslash stands before the first group.
  fill("edit1", "(1,2,3)\n(x,y)");
  click("first_is_marker");
  expect_written_twice("\n*\n枚举开始(\\(1,2,3),(x,y,))\n*");
}

TEST_F(StatementDialogs, Definition) {
  begin("插入段内自定义");
  click("条件");
  // The bracket is dropped from the name, as the name itself is written between brackets. With no
  // record set given, <<>> stays empty.
  fill("name", "高[薪");
  fill("value", "应发>150");
  expect_written_twice("\n*\n段内自定义(<<>>:[*条件.高薪]=应发>150)\n*");
}

TEST_F(StatementDialogs, OneLineStatementsAreReplacedUnderTheirRemark) {
  const std::pair<std::string, std::string> bars_and_names[] = {
      {"清空文件", "清空文件"}, {"编缉数据表", "编缉数据表"}, {"设定运行记录文件", "设定运行记录文件"}};
  open_script("");
  for (const auto& [bar, name] : bars_and_names) {
    // Emptying the box gives each statement the same start, so the whole script can be compared.
    box().set_value({});
    command(bar);
    choose_file(file("工资.dbf"));
    EXPECT_EQ(script(), "\n*\n" + name + "(\"$/工资.dbf\")\n*");
    put_caret_behind("*");
    box().replace_selection("why");
    command("编缉光标处内容");
    choose_file(file("扣款.dbf"));
    EXPECT_EQ(script(), "\n*why\n" + name + "(\"$/扣款.dbf\")\n*");
  }

  box().set_value({});
  command("插入暂停执行程序命令");
  // A double quote cannot stand inside the quoted text, so the string is split there and joined
  // again with chr(34).
  type("a\"b");
  click("确认");
  EXPECT_EQ(script(), "\n*\n暂停执行程序(\"a\"+chr(34)+\"b\")\n*");
  put_caret_behind("*");
  command("编缉光标处内容");
  type("核对");
  click("确认");
  EXPECT_EQ(script(), "\n*\n暂停执行程序(\"核对\")\n*");
}

TEST_F(StatementDialogs, TheStatementLandsWhereItWasAskedFor) {
  open_script("a=1\nb=2");
  put_caret_behind("a=1");
  command("枚举开始");
  // The place is fixed when the command is given, behind a=1. Moving the caret and typing x at the
  // start shifts that place by one byte, and the block still follows a=1.
  click(box());
  press("Ctrl+Home");
  type("x");
  right_click(box());
  EXPECT_THAT(popup_bars(), ElementsAre("~复制"));
  press("Esc");
  fill("edit1", "甲,乙");
  click("同时录入if语句");
  EXPECT_THAT(script(), HasSubstr("xa=1\n*\n枚举开始(甲,乙)\n*\nif(此处请录入含枚举子的逻辑表达式)\n"));
}

using SlowStatementDialogs = StatementDialogs;

TEST_F(SlowStatementDialogs, TheOutputNameOffersAWorkbooksSheets) {
  const std::string workbook = file("w.xls").text();
  // Writes the workbook first, because the dialog can offer sheets just for a file that exists.
  act([&] { sorttotalsjk(shell().engine, {.record_set = to_gbk(placed("<<$/工资>>")), .output = workbook}); });
  answer("是否打开该电子表格", Answer::No);
  begin("记录集（排序汇总）形成数据表");
  fill("output", workbook + ">");
  ASSERT_TRUE(is_open("excellist")) << box_text();
  // With a sheet name behind the > the list is not open.
  fill("output", workbook + ">x");
  EXPECT_FALSE(is_open("excellist"));
}

}  // namespace
}  // namespace quarn
