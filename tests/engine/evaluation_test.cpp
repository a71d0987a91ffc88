/*
 * Runs expressions over a three-row table in memory, linked to the stored tables s and u, and
 * compares the results as text. Evaluation, column computation and row selection go through
 * evaluate_on_rows, compute_column and select_rows, which return an empty optional on failure and
 * leave the reason in the message queue. Taking the messages empties that queue, so a closing
 * check for "" shows that the calls since the last take reported nothing.
 */
#include "engine/evaluation.h"

#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "support/engine/engine_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::Optional;

class Evaluation : public EngineTest {
 protected:
  // The keys overlap on purpose. 01 occurs twice in s, so a link must pick the first, record 2
  // with v 10, not record 4 with 99. 011 begins with 01 but is another key, and 02 is missing,
  // which shows what an unmatched row reads.
  Evaluation() {
    store("s", "BH C(4), ID N(2), V N(3)", {"03|1|30", "01|3|10", "011|2|11", "01|2|99"});
    store("u", "ID N(2), BH C(2), W C(1)", {"3|03|c", "1|01|a"});
  }

  // Gives the values joined by semicolons, or the messages if evaluation failed, so an expected
  // string can be either. After a success the messages stay queued for the test to take. Trailing
  // blanks are trimmed, so a blank text shows as nothing between two semicolons.
  std::string values(std::string_view expression, const Linking& linking = {}) {
    const auto found = evaluate_on_rows(engine, table, to_gbk(expression), table.all_rows(), linking);
    if (!found) return take_messages();
    std::vector<std::string> texts;
    for (const Value& value : *found) texts.emplace_back(trim_right(value.display_text()));
    return to_utf8(join(texts, ";"));
  }

  Table table = make_table("BH C(2), X N(2), SEX C(2), MATE C(2)", {"01|1|男|女", "02|2|女|", "03|3||男"});
};

// Without a linking, rows match on BH: 01 finds record 2 of s, 02 finds none, 03 finds record 1.
// An unmatched row reads 0 or blank, but its record number is one past the end: with four records
// in s, row 2 gives 5*10+2=52. The count case adds 3*100 for v above 10, 2*10 for u and 3 for the
// table itself, hence 323 on every row.
TEST_F(Evaluation, ReadsRelatedSets) {
  const std::pair<const char*, const char*> cases[] = {
      {"<<s>>.v", "10;0;30"},
      {"x<<<s>>.v", "T;F;T"},
      {"<<s>>(v>50).v", "99;0;0"},
      {"!IN<<s>>.or.IN<<>>(x)", "F;T;F"},
      {"<<s>>.____记录号*10+____记录号", "21;52;13"},
      {"<<s>>.(v*2)+<<s>>.abs(-id)", "23;0;61"},
      {"<<s>>.<<u>>.w", "a;;c"},
      {"<<1<<s>>>>.v", "30;30;30"},
      {"iif(IN<<s>>,ad1.v+sjkfrom.x,0)", "11;0;33"},
      {"记录集记录个数(<<s>>(v>10))*100+记录集记录个数(u)*10+记录集记录个数()", "323;323;323"},
      {"iferror(<<s>>.nothing,x)", "1;2;3"},
      {"字符串列表('p,q')+'.'", "p.;q.;."},
      {"字符串列表(<<1<<u>>>>.w+',z')", "c;z;"},
      {"\"No. {{x}}{{iif(x=2,\",\",sex)}}!\"", "No. 1男!;No. 2,!;No. 3!"},
      {"'<<s>>'+[<<u>>]", "<<s>><<u>>;<<s>><<u>>;<<s>><<u>>"}};
  for (const auto& [expression, expected] : cases) EXPECT_EQ(values(expression), expected) << expression;
}

// Each call adds one record to q although three rows are evaluated, so q ends with 1+3 records.
// The third call fails when it adds text to a logical, but its record is already appended by then
// and stays.
TEST_F(Evaluation, AStringListRunsItsArgumentOnce) {
  store("q", "A N(3)", {"1"});
  EXPECT_EQ(values("字符串列表(iif(fhappenddata('q',1,1),'p,','q'))"), "p;;");
  EXPECT_EQ(values("字符串列表(fhappenddata('q',1,1))"), ";;");
  EXPECT_EQ(values("字符串列表(fhappenddata('q',1,1)+'x')"), ";;");
  EXPECT_EQ(take_messages(), "表达式[fhappenddata('q',1,1)+'x']无法计算\n请检查表达式/字段/字段类型等方面是否有问题");
  EXPECT_EQ(text_of(stored("q")), "1; 1; 1; 1");
}

// Finding the type and the width of the column takes the values that are then written.
TEST_F(Evaluation, AColumnThatMayChangeSomethingRunsOncePerRecord) {
  store("q", "A N(3)", {"1"});
  const std::pair<const char*, const char*> cases[] = {{"iif(fhappenddata('q',1,1),x*10,0)", "10; 20; 30"},
                                                       {"iif(fhappenddata('q',1,1),sex+'!',' ')", "男!; 女!;   !"},
                                                       {"fhappenddata('q',1,1)", "T; T; T"}};
  std::string records = "1";
  for (const auto& [expression, column] : cases) {
    const std::optional<Column> computed = compute_column(engine, table, to_gbk(expression));
    ASSERT_TRUE(computed) << expression;
    std::vector<std::string> texts;
    for (const Row row : table.all_rows()) texts.push_back(to_utf8(trim_right(computed->value(row).display_text())));
    EXPECT_EQ(join(texts, "; "), column) << expression;
    // The += lengthens the expected contents as it compares, since q is not reset between the
    // cases. Each expression may add three records, one per row, and reading the values back must
    // add none.
    EXPECT_EQ(text_of(stored("q")), records += "; 1; 1; 1") << expression;
  }
}

TEST_F(Evaluation, FollowsTheLinking) {
  // x=2 matches two records of s with id 2 and takes the first, so it reads 11 and not 99.
  EXPECT_EQ(values("<<s>>.v", {.keys = "x<=>id"}), "30;11;10");
  EXPECT_EQ(values("<<s>>.v", {.keys = "x+1<=>id*1"}), "11;10;0");
  // The set has no such field, so the pair is dropped and the rows match on BH again.
  EXPECT_EQ(values("<<s>>.v", {.keys = "x<=>nothing"}), "10;0;30");
  // A key that is a number but not finite on some record does not give way to another key: it fails.
  const std::string uncomputable = "]无法计算\n请检查表达式/字段/字段类型等方面是否有问题";
  EXPECT_EQ(values("<<s>>.v", {.keys = "x/0<=>id"}), "表达式[(x/0)" + uncomputable);
  // One bad record is enough: v/(v-10) divides by zero only where v is 10.
  EXPECT_EQ(values("<<s>>.v", {.keys = "x<=>v/(v-10)"}), "表达式[(v/(v-10))" + uncomputable);
  // The offset shifts the record that is matched: with 2, rows 1, 2 and 3 read records 3, 4 and 5
  // of s, and the last lies past the end and gives 0.
  EXPECT_EQ(values("<<s>>.v", {.keys = "____记录号<=>recno()"_gbk, .record_offset = 2}), "11;99;0");
  EXPECT_EQ(values("<<s>>.v", {.keys = "x<=>recno()", .record_offset = 1}), "10;11;99");
  EXPECT_EQ(values("<<s>>.v", {.single_record = true}), "30;30;30");
  const Table positions = make_table("POSITION N(3)", {"3", "1", "2"});
  EXPECT_EQ(values("\x07positiondbf2.position", {.positiondbf2 = &positions}), "3;1;2");
  EXPECT_EQ(take_messages(), "");
}

TEST_F(Evaluation, AComputedKeyWorksOnATableWithoutRoomForAnotherColumn) {
  // Fills the table up to the field limit, so the computed key x+1 cannot be held in an added
  // column of it.
  while (table.column_count() < kMaxFields)
    table.add_column(Field::logical("F" + std::to_string(table.column_count())));
  EXPECT_EQ(values("<<s>>.v", {.keys = "x+1<=>id"}), "11;10;0");
}

TEST_F(Evaluation, ReadsExtendedFields) {
  engine.definitions().value_groupings = {{"SEX", "G", {{"男"_gbk, "M"}, {"女"_gbk, "F"}, {"x", "unused"}}}};
  engine.definitions().computed_fields = {{"AGE(n)", {{"", "old"}, {"x<n", "it's"}, {"x<3", "middle"}}},
                                          {"V", {}, {{"<<s>>.v", "x<=>id", "N"}}},
                                          {"HIGH", {{"v>20", "high"}}},
                                          {"LOOP", {{"[字段..LOOP]=''"_gbk, "x"}}}};
  // SEX(MATE) applies the grouping defined for SEX to the values of MATE, which is also what mate.
  // before the field does. Row 1 has 男 and 女, hence M, F, F.
  EXPECT_EQ(values("[字段.SEX.G]+[字段.SEX(MATE).G]+mate.[字段.SEX.G]"), "MFF;F; MM");
  // The entry with an empty condition is the default even though it stands first. With n as 2, x=1
  // meets x<2, x=2 falls to x<3, and x=3 is left with old.
  EXPECT_EQ(values("[字段..AGE(2)]"), "it's;middle;old");
  EXPECT_EQ(values("[字段..V]"), "30;11;10");
  EXPECT_EQ(values("<<s>>.[字段..HIGH]"), ";;high");
  EXPECT_EQ(engine.definitions().computed_fields[0].last_used, host.clock.date());
  EXPECT_EQ(values("[字段..LOOP]"), "扩展字段[字段..LOOP]的定义循环引用了自身");
  // An unknown field is no failure: it evaluates to blanks and only leaves a message, while the
  // self-reference above fails the evaluation.
  EXPECT_EQ(values("[字段.SEX.NO]"), ";;");
  EXPECT_EQ(take_messages(), "未找到扩展字段[字段.SEX.NO]的定义");
}

TEST_F(Evaluation, AnExtendedFieldsParametersFillItsLiteralsAndTableNames) {
  store("s03", "BH C(4), ID N(2), V N(3)", {"01|1|5"});
  engine.definitions().computed_fields = {{"IS(S)", {{"sex=\"s\"", "yes"}}},
                                          {"MONTH(m)", {}, {{"<<sm>>.v+len('m')", "x<=>id", ""}}},
                                          {"NEXT(m)", {}, {{"<<*<<sm>>,y=v+1>>.y", "x<=>id", ""}}}};
  EXPECT_EQ(values("[字段..IS(女)]"), ";yes;");
  // 03 replaces m in the table name and in the literal, so <<sm>> reads s03 and len('m') is 2. Row
  // 1 gives 5+2, the unmatched rows 0+2.
  EXPECT_EQ(values("[字段..MONTH(03)]"), "7;2;2");
  EXPECT_EQ(values("[字段..NEXT(03)]"), "6;0;0");
  // The value named the table, so that only a use could find the type.
  EXPECT_EQ(engine.definitions().computed_fields[1].custom->type_letter, "N");
  EXPECT_EQ(take_messages(), "");
}

TEST_F(Evaluation, FailuresNameTheirCause) {
  EXPECT_EQ(values("<<no>>.v"), "tj2不存在文件:no.dbf");
  EXPECT_EQ(values("<<no>>.(v)"), "tj0不存在文件:no.dbf");
  EXPECT_EQ(values("<<s>>.(zz)"), "字段“zz” 不存在 | 表达式[zz]无法形成");
  // A field read through a set is named with the set as written, not with the alias it is read under.
  EXPECT_EQ(values("x+<<s>>.nope+<<s>>(v>1).Nope"), "字段“<<s>>.nope,<<s>>(v>1).Nope” 不存在");
  EXPECT_EQ(values("<<s>>.(v/(v-10))"),
            "表达式[(v/(v-10))]无法计算\n请检查表达式/字段/字段类型等方面是否有问题 | 表达式[v/(v-10)]无法形成");
  // A custom extended field that is not finite on some record fails the same way.
  engine.definitions().computed_fields = {{"Q", {}, {{"x/(x-2)", "", "N"}}}};
  EXPECT_EQ(values("[字段..Q]"), "表达式[(x/(x-2))]无法计算\n请检查表达式/字段/字段类型等方面是否有问题");
  EXPECT_EQ(values("\"{{zz}}\""), "字段“zz” 不存在 | 表达式[zz]运行生成出错");
  EXPECT_EQ(values("x+bh"), "表达式[x+bh]无法计算\n请检查表达式/字段/字段类型等方面是否有问题");
  // A literal that opens a template without closing it is told of, also where the text closes one before it.
  EXPECT_EQ(values("\"}}\"+\"a{{x\""), "}}a{{x;}}a{{x;}}a{{x");
  EXPECT_EQ(take_messages(), "注意:在“\"a{{x\"”中找不到与之对称的}}，请观察是否引号对称");

  // During a script's execution the same failure throws and clears executeready, instead of
  // returning its message as above. It comes last because the state stays set.
  context.script_run = ScriptRun::Execution;
  EXPECT_THROW(values("<<no>>.(v)"), Aborted);
  EXPECT_FALSE(context.executeready);
}

// The column that holds the values is the program's own: messages name the expression alone. It has no other value
// to keep where the expression is not finite, and is not made.
TEST_F(Evaluation, AComputedColumnIsToldOfByTheUsersExpression) {
  EXPECT_FALSE(compute_column(engine, table, "x/(x-2)").has_value());
  EXPECT_EQ(take_messages(), "表达式[(x/(x-2))]无法计算\n请检查表达式/字段/字段类型等方面是否有问题");
}

TEST_F(Evaluation, AConditionWithoutAValueOnARecordFailsTheSelection) {
  // Rows count from 0 and are shown as record numbers from 1. Messages are appended after a
  // success too, so a selection that also complains does not match.
  const auto selected = [&](std::string_view condition) -> std::string {
    const std::optional<Rows> rows = select_rows(engine, table, to_gbk(condition));
    if (!rows) return take_messages();
    std::vector<std::string> numbers;
    for (const Row row : *rows) numbers.push_back(std::to_string(row + 1));
    return join(numbers, ",") + take_messages();
  };
  // A table without a name is not called <<>>, which is a record set of its own.
  EXPECT_EQ(selected("x/0>1"),
            "tjerrhandle出错代码段:x/0>1\n其中:拷贝条件表达式\n 其中condi2是:x/0>1\n"
            "出错原因:数值溢出(可能除数为0),无法比较大小\n");
  EXPECT_FALSE(select_rows(engine, table, "x/0>1", {.table_name = "t.dbf"}));
  EXPECT_THAT(take_messages(), testing::HasSubstr("\n正在计算数据表:<<t.dbf>>\n出错原因:"));
  for (const char* condition : {"iif(x>2,x/0,1)>0", "x/0=x/0", "between(x/0,0,9)", "max(x,x/0)>0", "<<s>>.v/0>1",
                                "ctod('2024.01.01')+x/0<date()"}) {
    EXPECT_THAT(selected(condition), testing::HasSubstr("出错原因:数值溢出(可能除数为0)")) << condition;
  }
  // A quotient that is never reached, or that iferror passes over, is no failure.
  const std::pair<const char*, const char*> quiet[] = {
      {"x>5 and x/0>1", ""},         {"x<5 or x/0>1", "1,2,3"},         {"iif(x>5,x/0,1)>0", "1,2,3"},
      {"iferror(x/0>1,x>1)", "2,3"}, {"iferror(<<s>>.v/0>1,x<2)", "1"}, {"max(x,1)>1 and min(x,3)<3", "2"}};
  for (const auto& [condition, expected] : quiet) EXPECT_EQ(selected(condition), expected) << condition;
}

TEST_F(Evaluation, SelectsTheFirstMatchOfEachKeyInKeyOrder) {
  // Record 2 has v 10 and drops out before the keys are compared, so 01 is represented by row 3.
  // The order 01, 011, 03 then gives rows 3, 2, 0.
  EXPECT_THAT(select_rows(engine, stored("s"), "v>10", {}, Repeats::FirstPerKey), Optional(ElementsAre(3, 2, 0)));
  // An empty condition selects every record. The key is now id, and of the two records with id 2
  // the earlier, row 2, is kept.
  EXPECT_THAT(select_rows(engine, stored("s"), "", {.keys = "id<=>"}, Repeats::FirstPerKey),
              Optional(ElementsAre(0, 2, 1)));
}

}  // namespace
}  // namespace quarn
