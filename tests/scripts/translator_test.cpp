/*
 * Checks how script text becomes the lines that run: kinds of line, loops, the replacement of loop
 * values, {{ }} parts, and the refusal of faulty scripts. Most tests give pairs of script and
 * expected log to expect_logs, which runs them one after another on the same engine and tables.
 * The last test instead collects lines by prefix through detected, with no run.
 */
#include "platform/table/table_store.h"
#include "scripts/script_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TranslatorTest : public ScriptTest {
 protected:
  // In the test of faulty scripts, log holds part of the expected message instead.
  struct Example {
    const char* script;
    const char* log;
  };

  // finished is read after run, which sets it anew for each script.
  void expect_logs(std::initializer_list<Example> examples) {
    for (const auto& [script, log] : examples) {
      EXPECT_EQ(run(script), log) << script;
      EXPECT_TRUE(finished) << script << "\n" << take_messages();
    }
  }

  // Prefixes are compared with the script in GBK, hence the literal's suffix. Lines are turned
  // back to UTF-8 for the expectations.
  std::vector<std::string> detected(std::string_view script) {
    const std::string prefixes[] = {"表="_gbk};
    std::vector<std::string> lines;
    EXPECT_TRUE(mpr_doprogram(engine, script_text(script), prefixes,
                              [&](std::string_view line) { lines.push_back(to_utf8(line)); }));
    return lines;
  }
};

// A script ended by return or 程序结束 still counts as finished. A comment block that is not closed
// swallows the rest, and text after 注释结束 joins the line before the block.
TEST_F(TranslatorTest, KindsOfLine) {
  expect_logs({
      {"", ""},
      {"*\n*甲\"'[&&乙\n *丙", "甲\"'[\n"},
      {"*甲\n*注释开始\n*乙\n*注释结束丙\n*丁\n*注释开始\n*戊", "甲丙\n丁\n"},
      {"*甲\n程序结束\n*乙", "甲\n"},
      {"returned=1\n*{{returned}}\nreturn\n*乙", "1\n"},
      {"if(是=2)\n*甲\nelse\n*乙\nendif **\nif(.t.)\n*丙\n程序结束\nendif", "乙\n丙\n"},
      {"?1+1\n  ?'?'", "该文本文件内容如下：\n2\n该文本文件内容如下：\n?\n"},
      {"段内自定义([*字段.倍(x)]=(x*2))\n*{{[*字段.倍(4)]}}", "8\n"},
  });
}

// The first item is the word to be replaced and also the first value, unless a backslash makes it
// the word alone. Inner lists advance side by side: (甲,1,2) with (甲乙,x) gives three passes, the
// longer word is replaced first, and the short list ends in an empty text. A negative count logs
// its header but skips the body.
TEST_F(TranslatorTest, FormsOfLoop) {
  store("r", "K C(4), N N(4,1)", {"甲|1.5", "=1+1|2"});
  expect_logs({
      {"枚举开始(甲,乙)\n*处理甲\n枚举结束*甲", "处理甲\n处理乙\n"},
      {"枚举开始(\\甲,乙\n\n丙)\n*甲", "乙\n丙\n"},
      {"枚举开始((a,b))\n*A\n枚举结束", "a\nb\n"},
      {"枚举开始((甲,1,2),(甲乙,x))\n*甲乙/甲\n枚举结束", "甲乙/甲\nx/1\n/2\n"},
      {"枚举开始(a)\n*a\n枚举结束", "a\n"},
      {"n=3\n枚举开始(\\x,=10+n,=bad(),=<<r>>.N,=\"<{{n}}>\")\n*x\n枚举结束", "13\nbad()\n1.5\n<3>\n"},
      {"枚举开始(<<r>>)\n*甲:1.5\n枚举结束", "甲:1.5\n=1+1:2.0\n"},
      {"枚举开始(甲,乙)\n枚举开始(\\x,甲1,甲2)\n*x\n枚举结束\n枚举结束", "甲1\n甲2\n乙1\n乙2\n"},
      {"枚举开始(=(2))\n枚举开始(=(-3))\n*x\n枚举结束\n枚举结束",
       "枚举 循环次数为2次\n枚举 循环次数为-3次\n枚举 循环次数为-3次\n"},
      {"枚举开始(=(1+1))\n*x\n枚举结束", "枚举循环次数为         2次\n枚举 循环次数为2次\nx\nx\n"},
  });
  EXPECT_THAT(context.tables.memory_tables(), IsEmpty());
}

// With 甲 standing for 1+1, (甲*2) becomes 1+1*2 and gives 3, a literal keeps the text 1+1, and the
// bare c=甲 still reads the variable, 0.
TEST_F(TranslatorTest, LoopValuesAreDataInLiteralsAndSourceElsewhere) {
  expect_logs({
      {"甲=0\n枚举开始(\\甲,1+1)\na=[<甲>]\nb=(甲*2)\nc=甲\nd=upper(\"甲\")\n*{{a}} {{b}} {{c}} {{d}} "
       "{{甲*2}}\n枚举结束",
       "<1+1> 3 0 1+1 4\n"},
      {"枚举开始(\\甲,=chr(34)+')&x')\n清空文件(\"甲\")\n*{{len('甲')}}\n枚举结束", "****文件:\")&x不存在\n4\n"},
      {"枚举开始(1,2)\nif(day({^2024.03.1})=2) \n*十1\nendif\n枚举结束", "十2\n"},
  });
}

// Inside a literal {{1+1}} loses just its braces, while a part with a record set is computed. In
// the last script 号 is 1 and 名 is 乙, so r1 yields 2.5 and the sum is 3.5.
TEST_F(TranslatorTest, ComputedParts) {
  store("r1", "K C(4), N N(4,1)", {"甲|1.5", "乙|2.5"});
  expect_logs({
      {"*结果{{1+1}}\"{{1}}\"{{2&&x", "结果2\"{{1}}\"{{2\n"},
      {"a=[{{1+1}}]\nb={{<<r1>>.N}}*2\nc=[{{<<r1>>.K}}/{{<<r1>>.N}}]\n*{{a}} {{b}} {{c}}", "1+1 3.0 甲/1.5\n"},
      {"least=2\nif({{<<<<r1>>(N>least)>>.K='乙'}})\n*是\nendif", "是\n"},
      {"枚举开始(\\(号,1),(名,乙))\n*{{<<<<r号>>(K='名')>>.N+号}}\n枚举结束", "3.5\n"},
  });
}

TEST_F(TranslatorTest, AFaultyScriptDoesNotStart) {
  store("none", "K C(4)");
  for (const auto& [script, message] : std::initializer_list<Example>{
           {"枚举开始(a,b)\n枚举开始(c,d)\n枚举结束", "枚举开始与枚举结束数目不同，请返回并重新编缉"},
           {"枚举开始(=(-2+1))", "表达式:-2+1\n无法解析数值，请重新编缉本枚举表达式"},
           {"枚举开始(=(0))", "表达式:0\n无法解析数值"},
           {"枚举开始(<<none>>)", "没有可枚举的记录"},
           {"枚举开始(a,b", "括号不配对"},
           {"段内自定义([*条件.甲]=[*条件.甲])\nif([*条件.甲])", "引用了自身"},
       }) {
    // The leading output line would show in the log if anything ran before the fault was found.
    EXPECT_EQ(run("*开始\n" + std::string(script)), "");
    EXPECT_FALSE(finished);
    EXPECT_THAT(host.messages, ElementsAre(testing::HasSubstr(message)));
  }
}

TEST_F(TranslatorTest, DetectionListsLinesAsTheyWouldRunAndRunsNothing) {
  store("r", "K C(4)", {"丙"});
  EXPECT_THAT(
      detected("*表=[注]\n暂停执行程序('')\n枚举开始(甲\n表)\n表=[甲.dbf]\n枚举结束\n表=[r{{1+1}}{{<<r>>.K}}]&&注"),
      ElementsAre("表=[甲.dbf]", "表=[表.dbf]", "表=[r1+1丙]"));
  EXPECT_EQ(host.log, "");
}

}  // namespace
}  // namespace quarn
