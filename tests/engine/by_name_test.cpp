#include "platform/files/lock_table.h"
#include "platform/language/interpreter.h"
#include "platform/table/table_store.h"
#include "support/engine/engine_test.h"
#include "support/table/readers.h"

namespace quarn {
namespace {

class EngineByName : public EngineTest {
 protected:
  // The rows of a table after the calls, which start from a fresh table t.
  std::string after(const std::string& calls, std::string_view table = "t") {
    store("t", "BH C(1), X N(2)", {"b|1", "a|2", "*c|3", "a|4"});
    store("s", "BH C(1), V N(2)", {"a|10", "b|20"});
    context.interpreter.execute(to_gbk(calls));
    return text_of(stored(table));
  }
  std::string variable(std::string_view name) { return context.interpreter.evaluate(name).display_text(); }
};

TEST_F(EngineByName, TjReadsItsControlCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"tj('t','x>1','t')", "a|2; *c|3; a|4"},
      {"tj('t',chr(17)+'.t.','t')", "a|2; b|1; *c|3"},
      {"tj('t',chr(18)+'!IN<<s>>(v=20)','t')", "a|2; a|4"},
      {"tj('t','x=2','')", "*b|1; a|2; *c|3; *a|4"},
      {"tj('t',chr(17)+'x>1',chr(17)+'x=0')", "b|1; a|0; *c|3; a|4"},
      {"tj('t','x=2',chr(2)+chr(17)+'x=0')", "*b|1; a|0; *c|3; *a|4"},
      {"tj('t','.t.',chr(17)+'-1'+chr(17)+[bh=bh+'!'])", "b!|1; a!|2; *c|3; a!|4"},
      {"tj('t','.t.'+chr(18)+'2',chr(17)+'=iif(x=1,zz,0)')", "b|1; a|2; *c|3; a|4"},
      {"tj(chr(14)+'t','.t.',chr(17)+'x=<<s>>.v')", "b|10; a|10; *c|3; a|10"},
      {"tj('t','<<s>>.v=20',chr(17)+'x=<<s>>.v',chr(18)+'x<=>recno()')", "b|10; a|2; *c|3; a|4"},
      {"tj('t','.t.',chr(17)+'x=<<s>>.v','recno()<=>recno()'+chr(2)+'1')", "b|20; a|0; *c|3; a|0"},
      {"tj('t','x=2',chr(17)+'x=7','','',1)\ntj('t','.f.',chr(17)+'x=x+1','','',2)", "b|1; a|8; *c|3; a|4"},
      {"tj('t','x>2',chr(17)+'x=x+1','',chr(18)+'t')", "a|5"}};
  for (const auto& [calls, expected] : cases) {
    EXPECT_EQ(after(calls), expected) << calls;
    EXPECT_EQ(take_messages(), "") << calls;
  }
  EXPECT_EQ(eval("tj('no','.t.','')"), "F");
  EXPECT_EQ(take_messages(), "tj1不存在文件:no.dbf");
}

TEST_F(EngineByName, TjFailsOnAConditionWithoutAValue) {
  for (const char* call : {"tj('t','x/0>1','u')", "tj('t','iif(x>2,x/0,1)>0','')"}) {
    EXPECT_EQ(after(std::string("r=") + call), "b|1; a|2; *c|3; a|4") << call;
    EXPECT_EQ(variable("r"), "F");
    EXPECT_FALSE(context.tables.exists(program_folder / "u.dbf"));
    EXPECT_THAT(take_messages(), testing::HasSubstr("出错原因:数值溢出(可能除数为0),无法比较大小"));
  }
  EXPECT_EQ(after("tj('t','x>5 and x/0>1','u')", "u"), "");
  EXPECT_EQ(take_messages(), "");

  // A text template whose part cannot be computed would be another text: the condition fails and changes nothing.
  EXPECT_EQ(after(R"(r=tj('t',['x'="x{{iif(x/0>1,'A','')}}"],chr(17)+'x=0'))"), "b|1; a|2; *c|3; a|4");
  EXPECT_EQ(variable("r"), "F");
  EXPECT_THAT(take_messages(), testing::EndsWith("出错原因:表达式[\"x\",iif(x/0>1,'A','')]运行生成出错\n"));
  EXPECT_EQ(after(R"(r=tj('t',['x2'="x{{x}}"],chr(17)+'x=0'))"), "b|1; a|0; *c|3; a|4");
}

TEST_F(EngineByName, TjFailsInEveryModeOnAValueThatIsNotFinite) {
  // Copying, deleting, assigning, assigning after deleting the others, and assigning with an output file.
  const char* modes[] = {"'u'", "''", "chr(17)+'x=0'", "chr(2)+chr(17)+'x=0'", "chr(17)+'x=0','','u'"};
  const std::pair<const char*, const char*> conditions[] = {
      {"ctod('2024.01.01')+x/0>date()", "出错原因:数值溢出(可能除数为0)\n"},
      {"ctot('2024.01.01 10:00:00')-exp(x*1000)<datetime()", "出错原因:数值溢出(可能除数为0)\n"},
      {"gomonth(date(),x/0)>date()", "出错原因:数值溢出(可能除数为0)\n"},
      {"round(log(x-x),2)<1", "出错原因:数值溢出(可能除数为0),无法比较大小\n"},
      {R"("{{x/0}}"="x")", "正在计算数据表:<<t>>\n出错原因:表达式[x/0]运行生成出错\n"},
      {R"("a{{x/(x-2)}}"="a")", "出错原因:表达式[\"a\",x/(x-2)]运行生成出错\n"},
      {R"("{{ctod('2024.01.01')+x/0}}"="x")", "运行生成出错\n"},
      // A column computed in a record set, read directly, in a set's condition, or by IN.
      {"<<s>>.(20/(v-10))>1",
       "表达式[(20/(v-10))]无法计算\n请检查表达式/字段/字段类型等方面是否有问题 | 表达式[20/(v-10)]无法形成"},
      {"<<s>>(<<s>>.(ctod('2024.01.01')+v/0)>date()).v>0", "表达式[ctod('2024.01.01')+v/0]无法形成"},
      {"IN<<s>>(<<s>>.(v/0)>1)", "表达式[v/0]无法形成"},
      // A column that a set computes for itself.
      {"<<*<<s>>,w=20/(v-10)>>.w>1", "表达式[(20/(v-10))]无法计算\n请检查表达式/字段/字段类型等方面是否有问题"},
      {"IN<<!<<s>>,v/0>>", "表达式[(v/0)]无法计算\n请检查表达式/字段/字段类型等方面是否有问题"}};
  for (const auto& [condition, message] : conditions) {
    for (const char* mode : modes) {
      const std::string call = "r=tj('t',[" + std::string(condition) + "]," + mode + ")";
      EXPECT_EQ(after(call), "b|1; a|2; *c|3; a|4") << call;
      EXPECT_EQ(variable("r"), "F") << call;
      EXPECT_FALSE(context.tables.exists(program_folder / "u.dbf")) << call;
      const std::string messages = take_messages();
      EXPECT_THAT(messages, testing::EndsWith(message)) << call;
      EXPECT_THAT(messages, testing::Not(testing::HasSubstr("ABC"))) << call;
    }
  }
  // Nor does a formula assign a column computed in a set from such a number.
  const std::pair<const char*, const char*> formulas[] = {
      {"x=<<s>>.(20/(v-10))", "表达式[20/(v-10)]无法形成"},
      {"x=<<*<<s>>,w=v/0>>.w", "表达式[(v/0)]无法计算\n请检查表达式/字段/字段类型等方面是否有问题"}};
  for (const auto& [formula, message] : formulas) {
    EXPECT_EQ(after("r=tj('t','.t.',chr(17)+'" + std::string(formula) + "')"), "b|1; a|2; *c|3; a|4") << formula;
    EXPECT_EQ(variable("r"), "F") << formula;
    EXPECT_THAT(take_messages(), testing::EndsWith(message)) << formula;
  }
}

// The record sets of the condition are read once, before the formulas run; the output tests the condition again
// on the records as the formulas left them.
TEST_F(EngineByName, TjOutputsWhatTheConditionSelectsWithTheSetsReadBeforeTheRun) {
  const std::pair<const char*, const char*> cases[] = {
      {"tj('t','<<t>>.x>1',chr(17)+'x=0','','u')", "a|0; a|0"},
      {"tj('t','<<t>>.x>1',chr(17)+'x=0','',chr(18)+'u')", "a|0; a|0"},
      {"tj('t','<<t>>.x<3 and x>0',chr(17)+'x=x+1','',chr(18)+'u')", "b|2; a|3; a|5"},
      {"tj('t','x>1',chr(17)+'x=0','','u')", ""},
      {"tj('t','IN<<s>>',chr(17)+'x=<<s>>.v','','u')", "b|20; a|10; a|10"}};
  for (const auto& [call, expected] : cases) {
    EXPECT_EQ(after(call, "u"), expected) << call;
    EXPECT_EQ(take_messages(), "") << call;
  }
}

TEST_F(EngineByName, TheFirstOfEachKeyGoesByTheKeyAsWritten) {
  context.settings.jbxx_key = "BH";
  EXPECT_EQ(after("tj('t',chr(17)+'x<>3','v','1/(X+1)<=>V')", "v"), "a|4; a|2; b|1") << "in the order of the key";
  EXPECT_EQ(take_messages(), "");
  // A written key that is not finite on some record would make those records one key, or fall back to the element
  // key, by which the two records of a would be one: the run fails, and changes and writes nothing.
  for (const char* call :
       {"tj('t',chr(17)+'.t.','u','1/(X-1)<=>V')", "tj('t',chr(17)+'x>0',chr(17)+'bh=\"z\"','x/0<=>v')"}) {
    EXPECT_EQ(after(std::string("r=") + call), "b|1; a|2; *c|3; a|4") << call;
    EXPECT_EQ(variable("r"), "F") << call;
    EXPECT_FALSE(context.tables.exists(program_folder / "u.dbf")) << call;
    EXPECT_THAT(take_messages(), testing::StartsWith("表达式[(")) << call;
  }
  // Records handed in by the remembered selection are all output, not only the first of each key.
  EXPECT_EQ(after("tj('t',chr(17)+'X>0',chr(17)+'X=X','','',1)\ntj('t',chr(17)+'X>0',chr(17)+'X=X+1','','u',2)", "u"),
            "b|2; a|3; a|4");
}

// A computed key would match the records where it is not finite with each other, and falling back to another key
// would match them otherwise than written: the run fails, and changes and writes nothing.
TEST_F(EngineByName, AKeyPairThatIsNotFiniteFailsTheRun) {
  const char* calls[] = {
      "tj('t','.t.',chr(17)+'x=<<s>>.v','x<=>20/(v-10)')",          // on one record of the set
      "tj('t','.t.',chr(17)+'x=<<s>>.v','x/0<=>v')",                // on every record of the table
      "tj('t','IN<<s>>','u','x<=>1/(v-20)')",                       // copy
      "tj('t',chr(18)+'!IN<<s>>','t','x<=>1/(v-10)')",              // subtraction
      "tj('t','IN<<s>>','','x/(x-2)<=>v')",                         // delete
      "tj('t','<<s>>.v>0',chr(17)+'x=1','x/(x-4)<=>v'+chr(18))"};  // a condition's set in assignment mode
  for (const char* call : calls) {
    EXPECT_EQ(after(std::string("r=") + call), "b|1; a|2; *c|3; a|4") << call;
    EXPECT_EQ(variable("r"), "F") << call;
    EXPECT_FALSE(context.tables.exists(program_folder / "u.dbf")) << call;
    EXPECT_THAT(take_messages(), testing::StartsWith("表达式[(")) << call;
  }
  EXPECT_EQ(after("tj('t','.t.',chr(17)+'x=<<s>>.v','x<=>v/10')"), "b|10; a|20; *c|3; a|0");
  // A pair whose other side cannot be evaluated gives way to the element key, whatever this side's values.
  EXPECT_EQ(after("tj('t','字符串列表(\"b,a\")=bh',chr(17)+'x=0','x/0<=>nothing')"), "b|0; a|0; *c|3; a|4");
  EXPECT_EQ(take_messages(), "");
}

TEST_F(EngineByName, AConditionThatFailsNamesTheTable) {
  for (const char* call : {"tjjstosjkautoformula('t',0,'x/0>1')", "tj('t','[字段..HIGH]=\"y\"','')"}) {
    engine.definitions().computed_fields = {{"HIGH", {{"x/0>1", "y"}}}};
    EXPECT_EQ(after(std::string("r=") + call), "b|1; a|2; *c|3; a|4") << call;
    EXPECT_EQ(variable("r"), "F") << call;
    EXPECT_THAT(take_messages(), testing::HasSubstr("\n正在计算数据表:<<t>>\n")) << call;
  }
}

TEST_F(EngineByName, TjHandsBackTheCopyThatItWorkedOn) {
  EXPECT_EQ(after("name='t'\ntj(@name,'x>2',chr(17)+'x=77','',' <s>')"), "b|1; a|2; *c|3; a|4");
  EXPECT_EQ(text_of(stored(variable("name"))), "b|1; a|2; *c|3; a|77");
  EXPECT_THAT(host.log, testing::HasSubstr("77"));

  const FileLock held = context.locks.acquire(program_folder / "t.dbf", Access::Shared);
  context.interpreter.execute("name='t'\ntj(@name,'x=1','')");
  EXPECT_EQ(text_of(stored(variable("name"))), "b|1; *a|2; *c|3; *a|4");
  EXPECT_EQ(text_of(stored("t")), "b|1; a|2; *c|3; a|4");
}

TEST_F(EngineByName, TjWritesAWorkbookOfEitherKindByItsName) {
  for (const std::string name : {"out.xls", "out.xlsx"}) {
    host.answers = {Answer::No};
    after("tj('t','x>1',chr(17)+'x=x*10','','" + name + "')");
    EXPECT_THAT(read_with_xlrd(program_folder / name),
                testing::ElementsAre("[out]", "'BH'|'X'", "'a'|20.0", "'a'|40.0"))
        << name;
  }
}

TEST_F(EngineByName, TableRoutinesWorkOnFiles) {
  engine.definitions().computed_fields = {{"G", {{"v>10", "big"}}}};
  store("fields", "FIELD_NAME C(10), FIELD_TYPE C(1), FIELD_LEN N(3), FIELD_DEC N(3)", {"p|N|5|2", "q|M|10|0"});
  EXPECT_EQ(after("app_union('s','t',1)", "s"), "a|10|0; b|20|0; b|0|1; a|0|2; *c|0|3; a|0|4");
  EXPECT_EQ(after("uniondbf12zd('s','t')", "s"), "a|10|2; b|20|1");
  EXPECT_EQ(after("sjkfz('s','[字段..G]','g')", "s"), "a|10|; b|20|big");
  EXPECT_EQ(after("altertablefieldc('t','x')"), "b| 1; a| 2; *c| 3; a| 4");
  EXPECT_EQ(after("tj('s','.t.',chr(17)+'bh='+replacestringlist([字符串列表('p,q')]))", "s"), "p|10; q|20");
  EXPECT_EQ(after("use t\ngrouptotal('t','bh','t','x','out',.t.)\nuse", "out"), "b|1; a|6; c|3");
  EXPECT_EQ(after("use t\ngrouptotal('t','bh','t','','out',.t.)\nuse", "out"), "b|1; a|2; a|4; *c|3");
  EXPECT_EQ(eval("createtablefrom('made','fields')"), "0");
  EXPECT_EQ(structure_of(stored("made")), "P N(5,2), Q M");
  EXPECT_EQ(take_messages(), "");
}

}  // namespace
}  // namespace quarn
