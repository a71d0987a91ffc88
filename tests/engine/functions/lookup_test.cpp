/*
 * Checks table lookup by value and the wildcard renaming that shares its notation. The lookup
 * cases go through eval and give a position, counted from 1 with 0 for no match, or the matching
 * item of a result list. They move from exact items to nearest ones, patterns and results built
 * from what the wildcards took.
 */
#include "engine/functions/functions_test.h"
#include "engine/functions/wildcard_transform.h"

namespace quarn {
namespace {

using ValueLookup = UserFunctionsTest;

TEST_F(ValueLookup, ExactlyByItem) {
  // Trailing blanks are ignored and the first of two equal items wins. A comma inside {$ $}
  // belongs to its item, as the result y,* shows. A result list that is too short gives an empty
  // text.
  expect_results({{"字符值查表('b  ','a,b,b')", "2"},
                  {"字符值查找替换为列表值('b','a,b,c','x,y{$,$}*,z')", "y,*"},
                  {"字符值查表('d','a,b,c','x,y,z')+字符值查表('c','a,b,c','x')", ""},
                  {"字符值查表('','a,,c')", "2"},
                  {"字符值查表('a,b','a,b,a{$,$}b')", "0"},
                  {"字符值查表(1.50,'1,1.5')", "2"}});
}

TEST_F(ValueLookup, NearestSkipsAllEqualItems) {
  // For 10 in 0,10,10,10,20, mode 3 goes below all the equal items to position 1, and mode 5 goes
  // above them to position 5. The names compare in pinyin order, so 李 is the nearest before 王.
  expect_results({{"字符值查表(15,'20,0,10',2)", "3"},
                  {"字符值查表(-1,'20,0,10',2)", "0"},
                  {"字符值查表(10,'0,10,10,10,20',3)", "1"},
                  {"字符值查表(10,'0,10,10,10,20',5)", "5"},
                  {"字符值查表(20,'0,10,20',5)", "0"},
                  {"字符值查表(9.5,'10,9','高,低',4)", "高"},
                  {"字符值查表(5,'0,10',9)", "2"},
                  {"字符值查表(-5,'0,10',9)", "0"},
                  {"字符值查表('王','张,李,安',2)", "2"}});
}

TEST_F(ValueLookup, PatternsAndExclusions) {
  // In GBK the last byte of 科 and the first of 长 together form 瞥, which must not match. An empty
  // item between commas matches, but one after the last comma does not. Inside {$ $} the signs *
  // and ? are plain characters.
  expect_results({{"字符值查表('科长','瞥,科?*?,科',1)", "3"},
                  {"字符值查表('张三','张*!!三,*',1)", "2"},
                  {"字符值查表('张四','张*!!三!!*{$五|六$},*',1)", "1"},
                  {"字符值查表('张六','张*!!三!!*{$五|六$},*',1)", "2"},
                  {"字符值查表('b','a*,,b*',1)", "2"},
                  {"字符值查表('b','a*,',1)", "0"},
                  {"字符值查表('a,b?','a{$,$}?{$*$},a{$,$}?{$?$}',1)", "2"},
                  {"字符值查表('副科长','*{$科长!!副科长|处长$},副',1)", "2"}});
}

TEST_F(ValueLookup, ResultsReuseWhatMatched) {
  // In the third case !! drops the first match, 甲, and the third {$$} has nothing left to show,
  // which leaves 2号.
  expect_results({{"字符值查表('财务科长','*科长','*级',1)", "财务级"},
                  {"字符值查表('東方','{$甲|東$}*','{$$}类',1)", "東类"},
                  {"字符值查表('甲2','{$甲|乙$}{$1|2$}','!!{$$}{$$}{$$}号',1)", "2号"},
                  {"字符值查表('甲2x','{$甲|乙$}{$1|2$}*','{$2$}{$1$}{$9$}*',1)", "2甲x"},
                  {"字符值查表('甲x','{$甲|乙$}*','{$1$}',1)", "{$1$}"},
                  {"字符值查表('a*,b','a*b','<*>',1)", "<*,>"}});
}

TEST_F(ValueLookup, TheBestCombinationHasFewEmptyOptionsAndShortEarlyStars) {
  // The empty option would also fit if the star took 财务副, but an option with text is preferred. In
  // xbya the first star takes x, not xby, so b is chosen. The last case has 3 to the power of 40
  // combinations, too many to try one by one.
  expect_results({{"字符值查表('财务副科长','*{$|副$}科长','*/{$$}',1)", "财务/副"},
                  {"字符值查表('xbya','*{$a|b$}*','{$$}',1)", "b"},
                  {"字符值查表('1-2-3-4-5-6-7-8-9-0-xbya','*-*-*-*-*-*-*-*-*-*-*{$a|b$}*','{$$}',1)", "b"},
                  {"字符值查表(replicate('b',40),replicate('{$a|b|c$}',40),1)", "1"}});
}

TEST_F(ValueLookup, ANestedEnumerationIsReported) {
  EXPECT_EQ(eval("字符值查表('a','{$a|{$b$}$}',1)"), "0");
  EXPECT_THAT(host.messages, testing::ElementsAre("目前不允许出现{$ ...$}表达式的嵌套,请修改"));
}

TEST(WildcardTransform, FillsTheTargetFromTheName) {
  // A numbered star is used up by its reference: for a-b, {$1*$} shows a twice and the plain star
  // gets b. Wildcard signs in the name itself are ordinary text, so a*?b gives its star the text
  // *?.
  const std::array<const char*, 4> cases[] = {{"a.b.txt", "*.TXT", "*.bak", "a.b.bak"},
                                              {"r12.dbf", "r??.dbf", "{$2?$}{$1?$}", "21"},
                                              {"xaaybyb.txt", "x*y*.txt", "*-*", "aa-byb"},
                                              {"xaaybb.txt", "x*y*.txt", "!!*-*", "-bb"},
                                              {"a-b", "*-*", "*+{$1*$}{$1*$}", "b+aa"},
                                              {"a-b", "**-*", "*1*2*", "a12b"},
                                              {"ab", "a*", "*?*{$3*$}", "b{$3$}"},
                                              {"瞥科长東x", "*瞥?*??", "*|?|*|??", "|科|长|東x"},
                                              {"a*?b", "a*b", "*.*", "*?."}};
  for (const auto& [name, pattern, target, expected] : cases) {
    EXPECT_EQ(to_utf8(transtringwildcardto(to_gbk(name), to_gbk(pattern), target, Case::Ignore)), expected) << pattern;
  }
}

}  // namespace
}  // namespace quarn
