// The text routines, called by name as formulas call them.
#include <utility>

#include "platform/language/interpreter.h"
#include "platform/table/table_store.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;

// Variables set here stay in the fixture's interpreter for the whole test, so a case can read what
// an earlier one stored.
class TextFunctions : public CoreTest {
 protected:
  void expect_values(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [expression, expected] : cases) EXPECT_EQ(eval(expression), expected) << expression;
  }
  void set(std::string_view name, Variable content) { context.interpreter.assign(name, std::move(content)); }
};

TEST_F(TextFunctions, PositionsCountFromOne) {
  // From the parenthesis at 2 the partner is at 8, past the inner pair, and the search back from 9
  // returns 2. Without a partner the result is 0, or the starting position when the last argument
  // is 1. In the replacements, mode 2 spares ab and t.a, and a run of three signs gives up its
  // inner two.
  expect_values({{R"x(strfindnext("f(a(b)c)d",2,"(",")",1))x", "8"},
                 {R"x(strfindnext("f(a(b)c)d",9,"(",")",-1))x", "2"},
                 {R"x(strfindnext("f(a",2,"(",")",1))x", "0"},
                 {R"x(strfindnext("f(a",2,"(",")",1,1))x", "2"},
                 {R"x(sstrtran("a+ab+t.a","a","x",2))x", "x+ab+t.a"},
                 {R"x(sstrtran("a<<<b","<<","#",0,1))x", "a<#b"}});
}

TEST_F(TextFunctions, ChangeVariablesPassedByReference) {
  set("list", Value("a(1,2),b"));
  set("at", Value(0));
  set("items", Value());
  // These cases must stay in order. The first call cuts a(1,2) off the list and reports its comma
  // at 7; the second finds no comma, returns nothing, and leaves b in the list with position 0. In
  // the last array each group fills a column, so row 2 reads 2 and 5, and the shorter second group
  // leaves row 3 empty.
  expect_values({{"strbeforecommas(@list,',',@at)+'|'+list+'|'+e_s(at)", "a(1,2)|b|7"},
                 {"strbeforecommas(@list,',',@at)+'|'+list+'|'+e_s(at)", "|b|0"},
                 {"strtodim([f(a,b) ,'x,y'],@items)", "2"},
                 {"dimtostr(@items)", "f(a,b),'x,y'"},
                 {"strtodim('',@items)", "0"},
                 {"strtodim2('(1, 2,3),(4,5)',@items)", "T"},
                 {"items(2,1)+items(2,2)+'|'+items(3,2)", "25|"}});
}

TEST_F(TextFunctions, Lists) {
  // Commas inside parentheses do not split a list. The separators are a set of characters, and a
  // run of them counts as one; with chr(13) a final line break adds no item, while with chr(10) it
  // leaves an empty one at the end. Given chr(1), the items are joined as record sets.
  expect_values({{"zdmenus('a,b,a','a')", "b,a"},
                 {"zdmenus(',a,,b,','x')", "a,b"},
                 {"zdmenus('a,a,b,a','a',1)", "b"},
                 {"tranfieldslist1exp('姓名,f(a,b)')", R"(e_s(姓名)+"_"+e_s(f(a,b)))"},
                 {"decendseperatetext('a,b,(c,d)',',')", "(c,d),b,a"},
                 {"decendseperatetext('张,一,阿',',',1)", "阿,一,张"},
                 {"decendseperatetext('赢,张,一',',',2)", "一,张,赢"},
                 {"seperatetextwith('a'+chr(13)+chr(10)+'b'+chr(13),',',chr(13))", "a,b"},
                 {"seperatetextwith('a'+chr(13)+'b'+chr(10),',',chr(10))", "a,b,"},
                 {"seperatetextwith(' a  b'+chr(9),';',' '+chr(9))", "a;b"},
                 {"seperatetextwith('||東|(a|b)',',','|')", "東,(a|b)"},
                 {"seperatetextwith('x.dbf'+chr(13)+chr(10)+'y.dbf'+chr(10),chr(1),chr(13))", "<<x.dbf>>+<<y.dbf>>"},
                 {"seperatetextwith('a b'+chr(10)+chr(10)+'  c','',chr(13)+chr(13))", "a b\r\nc"}});
}

TEST_F(TextFunctions, DatesInAnyForm) {
  for (const std::string form : {"20230826", "'2023-08-26'", "'2023年8月26日'", "' 2023/8/26'", "'20230826'"}) {
    EXPECT_EQ(eval("日期格式转换(" + form + ")"), "2023.08.26") << form;
  }
  // As a number 2024.1 equals 2024.10 and is read as October, whereas the text '2024.1' is
  // January. A missing month or day becomes 1. What is no date gives 0 when a number is asked for
  // and empty text otherwise, as for 30 February. Month offsets carry over the year: 2024.12 plus
  // 1 is 2025.01.
  expect_values({{"日期格式转换(2024.1)", "2024.10.01"},
                 {"日期格式转换('2024.1')", "2024.01.01"},
                 {"日期格式转换(2024.5)", "2024.05.01"},
                 {"日期格式转换('2024年')", "2024.01.01"},
                 {"日期格式转换('2024')", "2024.01.01"},
                 {"日期格式转换(2023.09,'C','yyyy.mm.dd')", "2023.09.01"},
                 {"日期格式转换({^2023.08.06},'c','yyyy年m月d日')", "2023年8月6日"},
                 {"日期格式转换(202309,'N')", "2023.09"},
                 {"日期格式转换({^2023.08.26},'N','yyyymmdd')", "20230826"},
                 {"日期格式转换({^2023.08.26},'N','ym')", "202308"},
                 {"日期格式转换('不是日期','N')", "0"},
                 {"日期格式转换('2023.2.30')", ""},
                 {"某年月偏移N个月后的年月(2024.12,1)", "2025.01"},
                 {"某年月偏移N个月后的年月(2024.01,-1)", "2023.12"},
                 {"某年月偏移N个月后的年月(20230930,12)", "2024.09"},
                 {"某年月偏移N个月后的年月('2024年5月',0)", "2024.05"},
                 {"某年月偏移N个月后的年月(2024.5,0)", "2024.05"},
                 {"某年月偏移N个月后的年月(2024,0)", "2024.01"},
                 {"某年月偏移N个月后的年月('',3)", "0"}});
}

TEST_F(TextFunctions, LengthsNeverWrap) {
  // 65535 is the largest length that two bytes hold; one more must raise an error, since wrapping
  // would turn it into 0.
  EXPECT_EQ(eval("lenchr(chrlen(65535))"), "65535");
  EXPECT_THROW(eval("chrlen(65536)"), Error);
}

TEST_F(TextFunctions, DescribeATable) {
  context.tables.write(context.tables.locate("t"), make_table("NAME C(10), AGE N(3)", {"a|1"}));
  set("fields", Value(""));
  expect_values({{"e_s(dbfstruto('t',@fields,4))+fields", "2NAME,C,10,0,AGE,N,3,0"},
                 {"e_s(dbfstruto('t',@fields,1,1))+fields", "1NAME,AGE"},
                 {"e_s(dbfstruto('none',@fields))+fields", "1"},
                 {"extractfilename('<<<<t.dbf>>+<<none.dbf>>>>','<<','>>')", "t.dbf\r\n"}});
  // The single message comes from dbfstruto. The search for file names also met a missing table,
  // none.dbf, and left it out silently.
  EXPECT_THAT(host.messages, ElementsAre("无法打开文件dbfstruto:none"));
}

}  // namespace
}  // namespace quarn
