/*
 * Runs lists of formulas over small tables and compares the resulting structure and records as one
 * text. Items run in order and later ones see the columns and values left by earlier ones, so a
 * run that stops midway shows in what was not written. The tests cover column widths and types,
 * overflow, division by zero, the selection of records, linked sets and the log. Messages
 * accumulate in the host until take_messages is called, which is why several tests read them
 * between runs.
 */
#include "engine/assignment.h"

#include "support/engine/engine_test.h"

namespace quarn {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Assigning : public EngineTest {
 protected:
  // The table that results from a fresh one.
  std::string assigned(std::string_view formulas, Assignment assignment = {}) {
    // Every call starts again from structure and rows, so results never carry over between the
    // cases of a test.
    Table table = make_table(structure, rows);
    assignment.formulas = to_gbk(formulas);
    completed = assign_formulas(engine, table, assignment).completed;
    return described(table);
  }

  std::string structure = "T C(5), X N(2)";
  std::vector<std::string> rows = {"ab|1", "7|9"};
  bool completed = false;
};

constexpr TextWidth kGrow{TextWidth::Rule::GrowExisting};

TEST_F(Assigning, SizesNewColumnsByTheirValues) {
  // A new number column is one place wider than its longest value: 13.5 gives N(5,1) and 6.75
  // gives N(5,2), whereas a literal such as 0000 sets the width by its digits. The text t counts
  // with its padding, so t+'z' needs six places. Names are cut to ten bytes, five Chinese
  // characters. Items without a proper name or expression are passed over silently.
  const std::pair<const char*, const char*> cases[] = {
      {"n=(0000)", "T C(5), X N(2), N N(4): ab|1|0; 7|9|0"},
      {"*(n)=x*1.5,m=n/2", "T C(5), X N(2), N N(5,1), M N(5,2): ab|1|1.5|0.75; 7|9|13.5|6.75"},
      {"n=t+'z'", "T C(5), X N(2), N C(6): ab|1|ab   z; 7|9|7    z"},
      {"很长很长的名字=x>1,d={^2020.01.02}", "T C(5), X N(2), 很长很长的 L, D D: ab|1|F|2020.01.02; 7|9|T|2020.01.02"},
      {"1x=2,n=,=x,x", "T C(5), X N(2): ab|1; 7|9"}};
  for (const auto& [formulas, expected] : cases) EXPECT_EQ(assigned(formulas), expected) << formulas;
  // For x=9 the text has 270 characters, so the new column becomes a memo.
  EXPECT_THAT(assigned("n=replicate('a',x*30)"), StartsWith("T C(5), X N(2), N M:"));
  EXPECT_EQ(take_messages(), "");
}

TEST_F(Assigning, TheWidthRuleDecidesAboutExistingTextColumns) {
  // The z lands in the sixth place, behind the padding of t, and is cut off.
  EXPECT_EQ(assigned("t=t+'z'"), "T C(5), X N(2): ab|1; 7|9");
  EXPECT_EQ(assigned("t=t+'z'", {.condition = "x=1", .text_width = kGrow}), "T C(6), X N(2): ab   z|1; 7|9");
  // Growing never narrows: a value of one character leaves the column at five.
  EXPECT_EQ(assigned("t='z'", {.text_width = kGrow}), "T C(5), X N(2): z|1; z|9");
  EXPECT_EQ(assigned("t='xyz'", {.text_width = {TextWidth::Rule::Fixed, 2}}), "T C(2), X N(2): xy|1; xy|9");
}

TEST_F(Assigning, AChangeOfTypeCarriesTheOtherRecordsOver) {
  rows = {"12345|1", "7|22"};
  // The retyped column moves to the end. The record outside the condition keeps 12345 as a number,
  // which takes N(6), and len(t) counts the padding, giving 5.
  EXPECT_EQ(assigned("t=len(t)", {.condition = "x=22"}), "X N(2), T N(6): 1|12345; 22|5");
  EXPECT_EQ(assigned("x='a'", {.condition = "x=1"}), "T C(5), X C(2): 12345|a; 7|22");
  EXPECT_EQ(take_messages(), "");
}

TEST_F(Assigning, OverflowWidensOnlyUnderscoreColumns) {
  structure = "_A N(2), B N(2)";
  rows = {"1|1", "50|50", "2|2"};
  EXPECT_EQ(assigned("_a=_a*2"), "_A N(20), B N(2): 2|1; 100|50; 4|2");
  EXPECT_EQ(take_messages(), "");

  // The first record is already doubled when 50*2 does not fit N(2). The run ends there, so the
  // third record keeps 2 and _a=0 is never reached.
  EXPECT_EQ(assigned("b=b*2,_a=0"), "_A N(2), B N(2): 1|2; 50|50; 2|2");
  EXPECT_FALSE(completed);
  const std::string notice =
      "通知：公式:b with b*2计算所有记录时（包含隐藏的记录）时数值溢出,请查找相关记录及时处理\n溢出的字段:b | ";
  EXPECT_THAT(take_messages(), StartsWith(notice + notice + "通知:公式:b with b*2计算时出现数据非法"));
}

TEST_F(Assigning, WideningKeepsTheDecimalsOfTheOtherRecords) {
  structure = "_A N(5,2)";
  rows = {"1.25", "2.25"};
  EXPECT_EQ(assigned("_a=1000", {.rows = Rows{1}}), "_A N(20,2): 1.25; 1000.00");
}

TEST_F(Assigning, DivisionByZeroSkipsOnlyItsRecords) {
  rows = {"|0", "|4", "|0", "|2"};
  // Records with x=0 keep their value, and both together cause a single message.
  EXPECT_EQ(assigned("x=8/x"), "T C(5), X N(2): |0; |2; |0; |4");
  EXPECT_TRUE(completed);
  EXPECT_THAT(host.messages, testing::ElementsAre(HasSubstr("可能除数为0")));
  EXPECT_THAT(assigned("n=8/x"), StartsWith("T C(5), X N(2), N N(5,2):"));

  rows = {"123|0", "8|4"};
  // The skipped record still has to change type with the column, so its 123 becomes 123.00 and
  // sets the width of seven.
  EXPECT_EQ(assigned("t=val(t)/x"), "X N(2), T N(7,2): 0|123.00; 4|2.00");
}

TEST_F(Assigning, AConditionOrComparisonWithoutAValueFailsTheRun) {
  rows = {"a|0", "b|4"};
  const std::string unchanged = "T C(5), X N(2): a|0; b|4";
  // A condition without a value cannot tell whether a record is selected, so nothing is written,
  // even though the zero would only concern some records or a part of the expression.
  const std::pair<const char*, const char*> cases[] = {
      {"x/0>1", "其中:x with 1\n 其中condi2是:x/0>1\n"},
      {"相隔N个记录后的字段表达式值(x,-1)/x>0",
       "其中:x with 1\n 其中condi2是:相隔N个记录后的字段表达式值(x,-1)/x>0\n"},
      {"ctod('2024.01.01')+x/0<date()", "其中:x with 1\n 其中condi2是:ctod('2024.01.01')+x/0<date()\n"}};
  for (const auto& [condition, names] : cases) {
    EXPECT_EQ(assigned("x=1", {.condition = to_gbk(condition)}), unchanged) << condition;
    EXPECT_FALSE(completed);
    EXPECT_THAT(take_messages(), testing::AllOf(HasSubstr(names), HasSubstr("数值溢出(可能除数为0)"))) << condition;
  }
  // Counting the records for the log, or selecting them once for all items, names the first item as well.
  for (const Assignment& options : {Assignment{.condition = "x/0>1", .log = true},
                                    Assignment{.condition = "x/0>1", .selecting = Selecting::Once}}) {
    EXPECT_EQ(assigned("x=1,t='z'", options), unchanged);
    EXPECT_FALSE(completed);
    EXPECT_THAT(take_messages(), HasSubstr("\n其中:x with 1\n 其中condi2是:x/0>1\n"));
  }
  // Nor is a date or a text made of a quotient by zero, nor a date stored.
  const std::pair<const char*, const char*> formulas[] = {
      {"x=iif(8/x>1,1,2)", "表达式[iif(8/x>1,1,2)]无法计算\n请检查表达式/字段/字段类型等方面是否有问题"},
      {"x=iif(ctod('2024.01.01')+8/x>date(),1,2)",
       "表达式[iif(ctod('2024.01.01')+8/x>date(),1,2)]无法计算\n请检查表达式/字段/字段类型等方面是否有问题"},
      {"d=ctod('2024.01.01')+8/x", "表达式[ctod('2024.01.01')+8/x]无法计算\n请检查表达式/字段/字段类型等方面是否有问题"},
      {R"(x=iif("{{8/x}}"="2",1,2))", "表达式[(8/x)]无法计算\n请检查表达式/字段/字段类型等方面是否有问题 | 表达式[8/x]运行生成出错"}};
  for (const auto& [formula, message] : formulas) {
    EXPECT_EQ(assigned(formula), unchanged) << formula;
    EXPECT_FALSE(completed) << formula;
    EXPECT_EQ(take_messages(), message) << formula;
  }
  // A quotient alone is passed over on its records, as ever.
  EXPECT_EQ(assigned("x=max(8/x,1)"), "T C(5), X N(2): a|0; b|2");
  EXPECT_TRUE(completed);
  EXPECT_THAT(take_messages(), HasSubstr("可能除数为0"));
}

TEST_F(Assigning, AsksBeforeARepair) {
  // The answers are used in order: No leaves the table as it was and ends the run, Yes turns X
  // into a text column.
  host.answers = {Answer::No, Answer::Yes};
  EXPECT_EQ(assigned("x=t", {.ask_before_repair = true}), "T C(5), X N(2): ab|1; 7|9");
  EXPECT_FALSE(completed);
  EXPECT_EQ(assigned("x=t", {.ask_before_repair = true}), "T C(5), X C(5): ab|ab; 7|7");
  EXPECT_THAT(host.questions.front(), StartsWith("请示：公式:x=t\n两侧数据类型不一致"));
}

TEST_F(Assigning, SelectsPerItemOrOnce) {
  rows = {"a|1", "*b|1", "c|2"};
  // The first item sets x to 5, so no record meets x=1 when the second one selects.
  EXPECT_EQ(assigned("x=5,t='z'", {.condition = "x=1"}), "T C(5), X N(2): a|5; *b|1; c|2");
  EXPECT_EQ(assigned("x=5,t='z'", {.condition = "x=1", .selecting = Selecting::Once}),
            "T C(5), X N(2): z|5; *b|1; c|2");
  EXPECT_EQ(assigned("x=5", {.condition = "x=2", .delete_others = true}), "T C(5), X N(2): *a|1; *b|1; c|5");
  // Given rows replace the condition, which is not even evaluated here.
  EXPECT_EQ(assigned("x=5", {.condition = "nonsense", .rows = Rows{2}}), "T C(5), X N(2): a|1; *b|1; c|5");
}

TEST_F(Assigning, LaterRecordsSeeEarlierResults) {
  // Each record adds the result just written before it: 2+1=3, then 3+3=6.
  rows = {"|1", "|2", "|3"};
  EXPECT_EQ(assigned("x=x+相隔N个记录后的字段表达式值(x,-1)", {.condition = "recno()>1"}),
            "T C(5), X N(2): |1; |3; |6");
  // The condition is tested as the run proceeds. The third record qualifies only because the
  // second has just become 1.
  EXPECT_EQ(assigned("x=1", {.condition = "相隔N个记录后的字段表达式值(x,-1)=1"_gbk}), "T C(5), X N(2): |1; |1; |1");
}

TEST_F(Assigning, EachPartHasItsOwnKeysAndFollowsAChangedKey) {
  store("s", "A N(2), B N(2), V C(1)", {"1|9|p", "5|1|q"});
  // The condition looks x up in A and finds 1 but not 9; the value is then looked up in B, where 1
  // leads to q. Keys shared by both parts would give another result.
  EXPECT_EQ(assigned("t=<<s>>.v", {.condition = "IN<<s>>", .linking = {.keys = "x<=>b"}, .condition_keys = "x<=>a"}),
            "T C(5), X N(2): q|1; 7|9");
  // The second item links by the new x, so both records find A=5.
  EXPECT_EQ(assigned("x=5,t=<<s>>.v", {.linking = {.keys = "x<=>a"}}), "T C(5), X N(2): q|5; q|5");
}

TEST_F(Assigning, WritingOneRowLeavesTheStorageInPlace) {
  Table table = make_table(structure, rows);
  // The address of the cells is kept to prove that writing one row neither copies nor reallocates
  // the column.
  const char* cells = table.column(1).cell(0).data();
  EXPECT_TRUE(assign_formulas(engine, table, {.formulas = "x=x+1", .rows = Rows{1}}).completed);
  EXPECT_EQ(table.column(1).cell(0).data(), cells);
  EXPECT_EQ(text_of(table), "ab|1; 7|10");
}

TEST_F(Assigning, LogsCountsTotalsAndDoubtfulKeys) {
  // The key zz and the blank key lie outside the target, and the second ab is the one repetition.
  // The first ab supplies the value, so x goes from 1 to 1+1+1=3 and the total from 10 to 12.
  store("s", "K C(2), V N(1)", {"ab|1", "ab|2", "zz|3", "|4"});
  assigned("x=x+<<s>>.v+<<s>>.v", {.linking = {.keys = "t<=>k", .table_name = "tab"}, .log = true});
  EXPECT_THAT(host.log,
              HasSubstr("在记录集<<s>>中含有在目标表处理范围之外的2个记录(其中1个记录的关联(字段)表达式“k”为空值),"
                        "检测表达式为:<<s>>(!IN<<tab>>)\r\n"));
  EXPECT_THAT(
      host.log,
      testing::EndsWith("在记录集<<s>>中发现关键字“k”重复的记录，重复1次\r\n                 ****************\r\n\r\n"
                        "    ----- 目标表所涉及记录个数2个\r\n......计算字段[x]原值10=>现值12(差额：2)\r\n"));
}

}  // namespace
}  // namespace quarn
