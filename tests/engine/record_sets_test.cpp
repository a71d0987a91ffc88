/*
 * Evaluates record set expressions and checks the resulting structure, records and messages. Most
 * tests pass a text to record_set, which gives the structure and rows as one text, or none on
 * failure; take_messages also empties the messages, so a check sees those since the last call.
 * Later tests follow the same texts through other paths: prepared sets handed from one call to the
 * next, an editor that supplies sets, sets saved as files, and definitions with parameters. The
 * tables a, b and t are stored anew by the fixture.
 */
#include "engine/record_sets.h"

#include "core/tables/temp_names.h"
#include "engine/sets/set_text.h"
#include "platform/files/file_system.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "support/engine/engine_test.h"

namespace quarn {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class RecordSets : public EngineTest {
 protected:
  RecordSets() {
    // The key 02 occurs twice in a and 05 twice in b, and the BH of b is wider. The operators have
    // to deal with repeated keys and differing widths.
    store("a", "BH C(2), X N(3)", {"01|1", "02|2", "03|3", "02|4"});
    store("b", "BH C(3), X N(3), Y C(1)", {"05|50|p", "02|2|q", "04|40|r", "05|51|s", "03|30|t"});
    store("t", "DEPT C(4), NAME C(4), PAY N(4,1)", {"乙|张三|99.5", "乙|b|10", "甲|A|1", "乙|a|2.0"});
  }

  void expect_sets(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [expression, expected] : cases) {
      EXPECT_EQ(record_set(expression), expected) << expression;
      // Checking for silence also empties the messages, so one case cannot disturb the next.
      EXPECT_EQ(take_messages(), "") << expression;
    }
  }
};

TEST_F(RecordSets, OperandForms) {
  engine.definitions().sets = {{"BIG(n)", "<<a>>(x>n)"}};
  engine.definitions().conditions = {{"ODD", "x%2=1"}};
  store("名(1)(2).", "Z L", {"T"});
  // Two conditions in a row must both hold. <<?a>> gives the bare structure and never looks at its
  // condition, or nonsense would be reported. <<z>>= names the table without the condition after
  // it, so z still finds x=4.
  expect_sets({{"<<a>>(x>1)(x<4)", "BH C(2), X N(3): 02|2; 03|3"},
               {"<<a>>(bh<>\"it's\")(x=1)", "BH C(2), X N(3): 01|1"},
               {"<<记录集.BIG(1)>>[条件.ODD]", "BH C(2), X N(3): 03|3"},
               {"<<>>", "未命名字段 C(64): "},
               {"<<?a>>(nonsense)", "BH C(2), X N(3): "},
               {"<<名(1)(2).>>", "Z L: T"},
               {"<<z>>=<<a>>(x=1)+<<z>>(x=4)", "BH C(2), X N(3): 01|1; 02|4"}});
  EXPECT_EQ(evaluate_record_set(engine, "<<0?>>+<<3?>>+<<x?>>+<<?>>")->row_count(), 4);
}

TEST_F(RecordSets, TableNamesMayHoldAQuoteOrParenthesisOfTheirOwn) {
  // Inside the brackets a lone quote or parenthesis belongs to the name and must not open a
  // literal or group in the condition. In the last case the key 02 gives 2+2=4, which equals x*2
  // for x=2 only.
  for (const std::string name : {"o'x", "p(x", "q\"x"}) {
    store(name, "BH C(2), X N(3)", {"02|2", "03|9"});
    // The c_str pointers belong to temporary strings that live until the end of this statement, so
    // the list must not be stored and used later.
    expect_sets({{("<<" + name + ">>(x>1 and bh>'0')").c_str(), "BH C(2), X N(3): 02|2; 03|9"},
                 {("<<a>>(x=<<" + name + ">>.x and bh<>'x')").c_str(), "BH C(2), X N(3): 02|2"},
                 {("<<a>>(x*2=<<" + name + ">>.(x+len('ab')) or [bh]=bh)").c_str(), "BH C(2), X N(3): 02|2"}});
  }
}

TEST_F(RecordSets, AComputedItemNeedsNoRoomInAFullTable) {
  std::string structure = "BH C(2)";
  // With BH this makes exactly kMaxFields fields, so a helper column for the computed item could
  // not be added to this table. For key 02 the item is 1*2+0=2.
  for (int field = 1; field < kMaxFields; ++field) structure += ", N" + std::to_string(field) + " N(3)";
  store("full", structure, {"02|1", "03|2"});
  expect_sets({{"<<a>>(x=<<full>>.(n1*2)+<<full>>.n2)", "BH C(2), X N(3): 02|2"}});
}

TEST_F(RecordSets, BinaryOperators) {
  store("c", "Z N(1)", {"7"});
  store("one", "BH C(2)", {"09"});
  // + keeps the columns of the first operand, while @ takes those of both. U matches by BH and
  // fills Y in from b, but N needs X to agree as well, which leaves 02|2. * overwrites X with the
  // value of the first match in b, so both records of 02 get 2. The last two cases stop at the
  // first set: a blank after + or a small u is not read as an operator.
  expect_sets({{"<<a>>(x=1) +<<b>>(x=40)", "BH C(3), X N(3): 01|1; 04|40"},
               {"<<@<<a>>(x=1)+<<b>>(x=40)>>", "BH C(3), X N(3), Y C(1): 01|1|; 04|40|r"},
               {"<<a>>-<<b>>", "BH C(2), X N(3): 01|1"},
               {"<<a>>-<<1<<one>>>>", "BH C(2), X N(3): "},
               {"<<a>>U<<b>>", "BH C(3), X N(3), Y C(1): 01|1|; 02|2|q; 03|3|t; 02|4|q; 04|40|r; 05|50|p"},
               {"<<a>>N<<b>>", "BH C(3), X N(3): 02|2"},
               {"<<a>>N<<c>>", "未命名字段 C(64): "},
               {"<<a>>*<<b>>", "BH C(2), X N(3), Y C(1): 01|1|; 02|2|q; 03|30|t; 02|2|q"},
               {"<<c>>*<<a>>", "Z N(1), BH C(2), X N(3): 7|01|1"},
               {"<<a>>(x=1)+<<a>>N<<b>>-<<a>>(x=1)", "BH C(3), X N(3): 02|2"},
               {"<<one>> + <<b>>", "BH C(2): 09"},
               {"<<one>>u<<b>>", "BH C(2): 09"}});
}

TEST_F(RecordSets, TheLinkFieldAndNumericKeysJoinByValue) {
  store("l", "BH C(1), 关联 N(2)", {"a|2", "b|1"});
  store("r", "BH C(1), 关联 N(5,1), V C(1)", {"x|1|p", "y|2|q"});
  store("m", "关联 C(1)", {"1"});
  // The link field goes before BH, whose values share nothing here. 2 and 2.0 are equal although
  // the fields have different widths.
  EXPECT_EQ(record_set("<<l>>*<<r>>"), "BH C(1), 关联 N(2), V C(1): y|2|q; x|1|p");
  // A numeric link field cannot be compared with a text one, so the join fails instead of giving
  // an empty result.
  EXPECT_EQ(record_set("<<l>>*<<m>>"), "none");
  EXPECT_THAT(take_messages(), StartsWith("tjerrhandle1:key1,key2关键字段出错:关联"));
}

TEST_F(RecordSets, AppendingLosesNoNumberAndKeepsMarks) {
  store("p", "V N(8,2), NOTE C(3)", {"*1.5|abc"});
  store("q", "V N(10), NOTE M", {"1234567890|longer"});
  store("small", "V N(10)", {"7"});
  // 1234567890 with two decimals and the point needs 13 places. For the value 7 a width of 10 is
  // enough with +, while @ makes room for the ten digits that the field could hold. The deletion
  // mark of the first record is kept, and the memo text is cut to the three bytes of NOTE.
  expect_sets({{"<<p>>+<<q>>", "V N(13,2), NOTE C(3): *1.50|abc; 1234567890.00|lon"},
               {"<<p>>+<<small>>", "V N(10,2), NOTE C(3): *1.50|abc; 7.00|"},
               {"<<@<<p>>+<<small>>>>", "V N(13,2), NOTE C(3): *1.50|abc; 7.00|"}});
}

TEST_F(RecordSets, SourceNamesAreCompleteAndKeptByUpdates) {
  const Path longer = store("longer", "BH C(2)", {"01"});
  // The path of a is shorter than that of longer, so a column sized by the first operand would cut
  // the second name. The inner join updates longer from a, yet its record keeps the name longer.
  const Table both = *evaluate_record_set(engine, "<<#<<a>>(IN<<b>> and x=3)+<<<<longer>>*<<a>>>>>>");
  EXPECT_EQ(both.field(0), Field::text("__数据表名"_gbk, static_cast<int>(longer.text().size())));
  EXPECT_THAT(cells_of(both, "__数据表名"), testing::ElementsAre((program_folder / "a.dbf").text(), longer.text()));
}

TEST_F(RecordSets, FirstUniqueAndSorted) {
  // Joined with a blank, the first two records would read the same, yet they are different keys.
  // The third record is a true duplicate.
  store("d", "P C(3), Q C(3)", {"a b|c", "a|b c", "a|b c"});
  // A computed key is added as a column of its own: x>2 is first false at 01 and first true at 03.
  // Records with equal keys stay in table order, which is why [/C], where A and a are equal, lists
  // A before a.
  expect_sets({{"<<1<<a>>(x>1)+<<b>>>>", "BH C(3), X N(3): 02|2"},
               {"<<!<<a>>>>", "BH C(2), X N(3): 01|1; 02|2; 03|3"},
               {"<<!<<d>>,p,q>>", "P C(3), Q C(3): a b|c; a|b c"},
               {"<<!<<a>>,x>2>>", "BH C(2), X N(3), ____ABC1 L: 01|1|F; 03|3|T"},
               {"<<%<<a>>>>", "BH C(2), X N(3): 02|4; 03|3; 02|2; 01|1"},
               {"<<:<<%<<t>>,dept>>,name>>", "NAME C(4): A; 张三; b; a"},
               {"<<:<<%<<t>>,name[/C][/D]>>,name>>", "NAME C(4): 张三; b; A; a"},
               {"<<:<<%<<t>>,dept[/B],pay>>,name>>", "NAME C(4): a; b; 张三; A"},
               {"<<:<<%<<t>>,%dept,-pay>>,!dept,pay>>",
                "NAME C(4), _PXXH1 N(12), ____ABC2 N(6,1): 张三|1|-99.5; b|1|-10.0; a|1|-2.0; A|3|-1.0"}});
}

TEST_F(RecordSets, GroupTotals) {
  store("y", "NOTE M, YEAR N(4), V N(1)", {"first|2024|9", "second|2024|9"});
  // The total of 乙 is 99.5+10+2.0=111.5, so PAY grows by one place; as an average it is
  // 111.5/3=37.167, with two more decimals. The name comes from the first record, or from all of
  // them if a separator is given. YEAR is the key and is not summed. The total without a list is
  // one record, 10, which every record of a reads whatever its key: x*5=10 holds for x=2.
  expect_sets({{"<<$<<t>>,dept>>", "DEPT C(4), NAME C(4), PAY N(5,1): 甲|A|1.0; 乙|张三|111.5"},
               {"<<:<<$<<t>>,!dept,!name>>,name>>", "NAME C(4): b; A; a"},
               {"<<$<<t>>,dept,name$//$,!pay>>", "DEPT C(4), NAME M, PAY N(6,3): 甲|A|1.000; 乙|张三/b/a|37.167"},
               {"<<$<<a>>,0,x$/$>>", "BH C(2), X M: 01|1\n2\n3\n4"},
               {"<<$<<a>>,x%2>>", "BH C(2), X N(3), ____ABC1 N(2): 02|6|0; 01|4|1"},
               {"<<$<<y>>,year>>", "YEAR N(4), V N(2), NOTE M: 2024|18|first"},
               {"<<a>>(x*5=<<$<<a>>>>.x)", "BH C(2), X N(3): 02|2"}});

  // The sum needs 21 digits, and no wider field can be made for it.
  store("huge", "V N(20)", {"99999999999999999999", "1"});
  record_set("<<$<<huge>>>>");
  EXPECT_EQ(take_messages(), "$<<huge>>汇总数据时出现溢出值等非法值");
  EXPECT_THAT(host.log, HasSubstr("汇总数据时出现溢出值等非法值\r\n"));
}

TEST_F(RecordSets, ComputedAndSelectedColumns) {
  store("w", "A N(5), B C(1), C N(4,1), D D", {"12345||1.5|"});
  // A has no place for the minus sign and grows to six, while C already has room. In a column list
  // * stands for the columns not named elsewhere in it, so a keeps its place at the end. An
  // unknown name is left out without a message.
  expect_sets({{"<<*<<w>>,->>", "A N(6), B C(1), C N(4,1), D D: -12345||-1.5|"},
               {"<<*<<a>>(x=1),关联=bh+'!'>>", "BH C(2), X N(3), 关联 C(3): 01|1|01!"},
               {"<<:<<w>>,b,*,zz,a,*>>", "B C(1), C N(4,1), D D, A N(5): |1.5||12345"},
               {"<<:<<w>>>>", "A N(5), C N(4,1): 12345|1.5"},
               {"<<:<<w>>,!>>", "B C(1), D D: |"},
               {"<<:<<w>>,!a,*>>", "未命名字段 C(64): "}});

  // At 20 digits the column cannot grow to hold a sign, so it keeps its value and a notice is
  // shown instead.
  store("full", "V N(20)", {"12345678901234567890"});
  EXPECT_EQ(record_set("<<*<<full>>,->>"), "V N(20): 12345678901234567890");
  EXPECT_EQ(take_messages(), "注意，“V”的字段已无法容纳取负数据，该字段不再取负计算");
}

// A column that an operator computes has no other value to keep: one that is not finite on some record fails the set,
// where an item that cannot be computed is only left out.
TEST_F(RecordSets, AComputedColumnThatIsNotFiniteOnSomeRecordFailsTheSet) {
  // The % marks where the failing expression goes. In the sorting sets the first % is the operator
  // itself.
  const char* operators[] = {"<<*<<a>>,y=%>>",
                             "<<*<<a>>,bh,%>>",
                             "<<!<<a>>,%>>",
                             "<<$<<a>>,%>>",
                             "<<$<<a>>,bh,y=%>>",
                             "<<$<<a>>,bh,x,!%>>",
                             "<<%<<a>>,%>>",
                             "<<%<<a>>,bh,%[/D]>>",
                             "<<*<<a>>,关联=%>>*<<a>>",
                             "<<*<<a>>,关联=%>>-<<a>>",
                             "<<a>>(<<*<<a>>,y=%>>.y>0)"};
  // The first expression fails on the single record with x=2, the second on all records.
  for (const char* expression : {"1/(x-2)", "x/0"}) {
    // Each text is copied, because the loop fills in its % anew for every expression.
    for (std::string set : operators) {
      // The search starts behind the opening brackets and the operator sign, so it passes the % of
      // <<%.
      set.replace(set.find('%', 3), 1, expression);
      EXPECT_EQ(record_set(set), "none") << set;
      EXPECT_EQ(take_messages(),
                "表达式[(" + std::string(expression) + ")]无法计算\n请检查表达式/字段/字段类型等方面是否有问题")
          << set;
    }
  }
  // The condition removes x=2 before y is computed, and the same formula now succeeds with
  // 1/(1-2)=-1, 1/1=1 and 1/2=0.5.
  expect_sets({{"<<*<<a>>(x<>2),y=1/(x-2)>>", "BH C(2), X N(3), Y N(5,2): 01|1|-1.00; 03|3|1.00; 02|4|0.50"}});
  EXPECT_EQ(record_set("<<$<<a>>,bh,zz,x>>"), "BH C(2), X M: 01|1; 02|2,4; 03|3");
  EXPECT_EQ(take_messages(), "字段“zz” 不存在");
}

// So does one that fails because something it reads is not finite: a set's column, a set's own item or a template.
TEST_F(RecordSets, AComputedColumnFailsTheSetWhenWhatItReadsIsNotFinite) {
  // The column itself is finite in form; the value it reads from a set or a template is not. The
  // message names this inner expression.
  for (const std::string read : {"<<a>>.(1/(x-2))", "<<*<<a>>,z=1/(x-2)>>.z", "\"n{{1/(x-2)}}\""}) {
    for (const std::string& set : {"<<*<<a>>,y=" + read + ">>", "<<$<<a>>,bh,y=" + read + ">>",
                                   "<<%<<a>>,bh," + read + ">>", "<<*<<a>>,关联=" + read + ">>*<<a>>"}) {
      EXPECT_EQ(record_set(set), "none") << set;
      EXPECT_THAT(take_messages(), HasSubstr("表达式[(1/(x-2))]无法计算")) << set;
    }
  }
  // One that fails otherwise is still left out. A key that fails so fails the run, as one not finite itself does.
  EXPECT_EQ(record_set("<<*<<a>>,bh,y=<<a>>.(zz)>>"), "BH C(2), X N(3): 01|1; 02|2; 03|3; 02|4");
  EXPECT_THAT(take_messages(), HasSubstr("字段“zz” 不存在"));
  EXPECT_EQ(eval("tj('a','<<b>>.x>9',chr(17)+'x=x+1','<<b>>.(1/(x-2))<=>bh')"), "F");
  EXPECT_THAT(take_messages(), HasSubstr("表达式[(1/(x-2))]无法计算"));
}

TEST_F(RecordSets, BadExpressionsGiveTheirMessage) {
  write_data_file("junk.dbf", "no table");
  const std::string junk = "<<" + (data_folder / "junk").text() + ">>";
  // The expected message is compared by its beginning only. A missing second operand of + leaves
  // the first as the result, while @ puts an empty table in its place, whose unnamed field then
  // joins the structure. The last case must come back with a message in spite of its 20000 levels.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"<<no>>+<<a>>", "none", "valsjktj不存在文件:no.dbf"},
      {"<<a>>(x=1)+<<no>>", "BH C(2), X N(3): 01|1", "valsjktj不存在文件:no.dbf"},
      {junk, "none", "无法打开文件"},
      {"<<-<<a>>>>", "none", "记录集表达式非法：不能在记录集头就是减法啊"},
      {"<<!<<no>>,x>>", "none", "无法打开文件adduuu-1:no.dbf\n表达式:!<<no>>,x"},
      {"<<@<<a>>(x=1)+<<no>>>>", "BH C(2), X N(3), 未命名字段 C(64): 01|1|",
       "无法打开文件appunion2:no.dbf\n该文件用空文件代替"},
      {"<<$<<a>>", "none", "记录集表达式非法：括号不配对"},
      {"<<a>>(zz>1)", "none", "tjerrhandle出错代码段:"},
      {"<<a>>(ctod('2024.01.01')+x/0<date())", "none", "tjerrhandle出错代码段:"},
      {"<<a>>(\"{{x/(x-1)}}\"=' ')", "none", "表达式[(x/(x-1))]无法计算"},
      {"<<%<<a>>,zz+1>>", "none", "字段“zz” 不存在"},
      {std::string(20000, '<') + "a" + std::string(20000, '>'), "none", "记录集表达式非法：嵌套层次太多"}};
  for (const auto& [expression, expected, message] : cases) {
    EXPECT_EQ(record_set(expression), expected) << expression;
    EXPECT_THAT(take_messages(), StartsWith(message)) << expression;
  }
}

// While a text is worked on, its brackets are masked and its evaluated sets are bracketed by control characters;
// a message shows none of them, but the text as it was written.
TEST_F(RecordSets, MessagesShowTheTextAsItWasWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {"jljtj('<<a>>(x>>)')", "出错原因:语法错误:无法识别“>>”"},
      {"tj('a','x>>1 and <<b>>.x>1')", " 其中condi2是:x>>1 and ad1.x>1\n"},
      {"tj('a','.t.',chr(17)+'x=x>>1')", "表达式[x>>1]无法计算"},
      {"tj(jljtj('<<a>>'),'.t.')", "tj1不存在文件:<<a.dbf>>"}};
  for (const auto& [call, expected] : cases) {
    eval(call);
    const std::string messages = take_messages();
    EXPECT_THAT(messages, HasSubstr(expected)) << call;
    // These four control characters are used inside the program in place of brackets and must not
    // reach the user.
    EXPECT_EQ(messages.find_first_of("\x17\x18\x19\x1A"), std::string::npos) << call;
  }
}

// The executor rewrites what it relates to the table into aliases and fields of its own; its messages name the
// failing text, and the place of a syntax mistake in it, as the user wrote them. Only the prepared condition shows
// the rewriting.
TEST_F(RecordSets, MessagesNameWhatTheUserWrote) {
  engine.definitions().computed_fields = {{"HIGH", {{"x>1", "y"}}}};
  // This text has 69 bytes, so it shows that a message quotes no more than the first 60 of an
  // unrecognised piece.
  const std::string long_rest = "<<b>>.x+" + std::string(30, '1') + "+" + std::string(30, '2');
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"<<a>>(<<b>>.x/0>1)", {"出错代码段:<<b>>.x/0>1\n"}},
      {"<<a>>(\"{{bh}}\"<>\"@\" AND x/0>1)", {"出错代码段:\"{{bh}}\"<>\"@\" AND x/0>1\n"}},
      {"<<a>>(IN<<b>>>>)", {"出错代码段:IN<<b>>>>\n", "出错原因:语法错误:无法识别“>>”\n"}},
      {"<<a>>(x <<b>>)", {"出错代码段:x <<b>>\n", "出错原因:语法错误:无法识别“<<b>>”\n"}},
      {"<<a>>(x>1 and x <<b>>(y='q').<<a>>.bh)", {"无法识别“<<b>>(y='q').<<a>>.bh”\n"}},
      {"<<a>>(x>0 and x ____记录号)", {"出错代码段:x>0 and x ____记录号\n", "无法识别“____记录号”\n"}},
      {"<<a>>(记录集记录个数(<<b>>)/0>1)", {"出错代码段:记录集记录个数(<<b>>)/0>1\n"}},
      {"<<a>>(<<b>>.(x*2)/0>1 or <<b>>.____记录号>9)", {"出错代码段:<<b>>.(x*2)/0>1 or <<b>>.____记录号>9\n"}},
      {"<<a>>(x " + long_rest + ")", {"无法识别“" + long_rest.substr(0, 60) + "”\n"}},
      {"<<a>>(x [字段..HIGH])", {"出错代码段:x [字段..HIGH]\n", "无法识别“[字段..HIGH]”\n"}},
      {"<<a>>(bh 字符串列表(\"01,02\"))",
       {"出错代码段:bh 字符串列表(\"01,02\")\n", "无法识别“字符串列表(\"01,02\")”\n"}},
      // The template is computed before the condition is tested; it fails the condition, named with its table.
      {"<<a>>(\"{{x/(x-1)}}\"=' ')",
       {"出错代码段:\"{{x/(x-1)}}\"=' '\n其中:拷贝条件表达式\n", "正在计算数据表:<<a.dbf>>\n",
        "出错原因:表达式[x/(x-1)]运行生成出错\n"}},
  };
  // Only the prepared condition, and the relations that a notice lists, name the executor's own aliases and columns.
  const auto expect_written = [&](const std::string& what, const std::vector<std::string>& expected) {
    // Reading the messages empties them, so all checks for one case work on this copy.
    const std::string messages = take_messages();
    for (const std::string& part : expected) EXPECT_THAT(messages, HasSubstr(part)) << what;
    std::string written;
    // The two kinds of line that may show internal names are taken out first; the names are then
    // searched for in all the rest.
    for (const std::string_view line : split_lines(messages)) {
      if (!line.starts_with(" 其中condi2是:") && !line.starts_with("当前关联表达式为:"))
        written.append(line).append("\n");
    }
    for (const char* own : {"ad1", "ad2", "_exp0318", "EOF(", "_lszd", "recno(", "_fzzd", "_zqlitem"})
      EXPECT_THAT(written, Not(HasSubstr(own))) << what;
  };
  for (const auto& [expression, expected] : cases) {
    EXPECT_EQ(record_set(expression), "none") << expression;
    expect_written(expression, expected);
  }

  // Of these calls the division by zero in a formula still returns T and gives a notice. A formula
  // that cannot be computed at all, or a bad condition, returns F.
  const std::tuple<const char*, const char*, std::vector<std::string>> calls[] = {
      {"tj('a','.t.',chr(17)+[x=<<b>>.x+\"a\"])", "F", {"表达式[<<b>>.x+\"a\"]无法计算\n"}},
      {"tj('a','.t.',chr(17)+[x=\"{{bh}}\"+1])", "F", {"表达式[\"{{bh}}\"+1]无法计算\n"}},
      {"tj('a','.t.',chr(17)+[x=x+IN<<b>>])", "F", {"表达式[x+IN<<b>>]无法计算\n"}},
      {"tj('a','<<b>>.x>>1',chr(17)+[x=<<b>>.x])",
       "F",
       {"出错代码段:<<b>>.x>>1\n其中:x with <<b>>.x\n", "无法识别“>>1”\n"}},
      {"tj('a','<<b>>.x>1',chr(17)+[x=<<b>>.x/0])", "T", {"通知：公式:x with <<b>>.x/0计算所有记录时"}},
      {"tj('a','IN<<b>> and x/0>1')", "F", {"出错代码段:IN<<b>> and x/0>1\n其中:删除条件表达式\n"}},
  };
  for (const auto& [call, result, expected] : calls) {
    EXPECT_EQ(eval(call), result) << call;
    expect_written(call, expected);
  }
}

TEST_F(RecordSets, MessagesCanBeCaptured) {
  // While this object lives, messages go to it: one for the condition and one for the file. The
  // usual list stays empty.
  const CapturedMessages captured(engine);
  EXPECT_EQ(record_set("<<no>>([条件.X])"), "none");
  EXPECT_EQ(captured.texts().size(), 2);
  EXPECT_EQ(take_messages(), "");
}

TEST_F(RecordSets, TheOutTableMayBeAnOperandAndSurvivesAFailure) {
  // The operands must be read in full before a is overwritten with the result. The failing call
  // after it must not empty the table.
  EXPECT_TRUE(jljtj(engine, "<<a>>(x=1)+<<a>>(x=4)", "a"));
  EXPECT_FALSE(jljtj(engine, "<<no>>", "a"));
  EXPECT_EQ(text_of(stored("a")), "01|1; 02|4");
}

TEST_F(RecordSets, PreparedTextsCanBeEvaluatedAgainAndCleanedUp) {
  // A plain table is prepared as its path between two control characters; a computed set becomes a
  // table in memory, recognised by the start of its name.
  EXPECT_EQ(eval("jljtj('<<a>>')"), "\x19" + (program_folder / "a.dbf").text() + "\x1A");
  EXPECT_THAT(eval("jljtj('<<$<<a>>>>')"), StartsWith("\x19\x0E~"));
  // A prepared text is still an expression and takes a further condition: x>1 and x<3 leave 02|2.
  eval("jljtj(jljtj('<<a>>(x>1)')+'(x<3)', 'out')");
  EXPECT_EQ(text_of(stored("out")), "02|2");
  deletelssjk2015list(context);
  EXPECT_THAT(context.tables.memory_tables(), testing::IsEmpty());
}

// A set whose evaluation failed has been told of; what reads it later fails too, and names no file of its own.
TEST_F(RecordSets, WhatReadsASetThatFailedDoesNotTellOfItAgain) {
  const std::string told = "表达式[(1/(x-2))]无法计算\n请检查表达式/字段/字段类型等方面是否有问题";
  // The inner call reports the failure and hands its text on to the outer one, which has to fail
  // quietly.
  const std::string failed = "jljtj('<<*<<a>>,y=1/(x-2)>>')";
  const std::pair<std::string, const char*> uses[] = {
      {"jljtj('<<*<<a>>,y=1/(x-2)>>','out')", ""},
      {"jljtj('<<a>>*'+" + failed + ",'out')", ""},
      {"jljtj('<<!'+" + failed + "+',x>>','out')", ""},
      {"tj('a',jljtj('IN<<*<<a>>,y=1/(x-2)>>'),'out')", ""},
      {"tj('a','.t.',chr(17)+'x='+" + failed + "+'.(x)')", ""},
      {"jljtj('<<@'+" + failed + "+'+<<b>>>>','out')",
       " | 无法打开文件appunion1:<<*<<a>>,y=1/(x-2)>>\n该文件用空文件代替"}};
  for (const auto& [use, more] : uses) {
    eval(use);
    EXPECT_EQ(take_messages(), told + more) << use;
  }
}

TEST_F(RecordSets, TheCurrentEditorSuppliesItsSetsAndFolder) {
  struct Editor : CurrentEditor {
    Path edited_file() const override { return file; }
    Table visible_records() const override { return make_table("BH C(2)", {"03"}); }
    // The extra field carries the record number of the edited record. It answers ____记录号 below
    // with 2, while IN goes by BH and finds 01.
    Table current_record() const override { return make_table("BH C(2), _____R_E_C N(3)", {"01|2"}); }
    Path file;
  } editor;
  editor.file = data_folder / "main.dbf";
  context.tables.write(data_folder / "beside.dbf", make_table("K L", {"T"}));
  // The engine keeps a function that refers to the local editor, so it must not ask for the editor
  // after this test has ended.
  engine.current_editor = [&] { return &editor; };
  expect_sets({{"<<_主文件所在路径\\beside>>", "K L: T"},
               {"<<a>>(IN<<记录集.__当前编缉数据表所有可见记录>>)", "BH C(2), X N(3): 03|3"},
               {"<<a>>(IN<<记录集.__当前编缉数据表之当前记录>>)", "BH C(2), X N(3): 01|1"},
               {"<<a>>(x=<<记录集.__当前编缉数据表之当前记录>>.____记录号)", "BH C(2), X N(3): 02|2"}});
}

TEST_F(RecordSets, TheStampFollowsTheFiles) {
  context.files.set_modified(program_folder / "a.dbf", DateTime(Date::from_parts(2020, 1, 2), 3, 4, 5));
  // The missing table adds nothing to the stamp, which joins date and time without a blank. A text
  // without any set gives an empty stamp.
  EXPECT_EQ(jljdatetime(engine, "<<%<<a>>+<<no>>,x>>"), "2020.01.0203:04:05");
  EXPECT_EQ(jljdatetime(engine, "x>1"), "");
}

TEST_F(RecordSets, ParsingTakesTheFirstSetWithoutItsCondition) {
  // The table a has no field y, so applying the condition would fail. A set inside quotes is text
  // and is not found.
  EXPECT_EQ(parsejlj(engine, "x + <<a>>(y>1) + <<b>>"), stored("a"));
  EXPECT_EQ(parsejlj(engine, "x + '<<a>>'"), std::nullopt);
}

TEST_F(RecordSets, StoredSetsStayInsideTheirFolder) {
  int counter = 0;
  const std::string text = "p=<<a>>.x+<<*<<a>>(bh<>'../?'),x>>.x+<<no>>.x+<<记录集.__当前编缉数据表之当前记录>>.x"_gbk;
  // The file name is made from the number and the set's own text, with _ for characters such as /
  // and ? that could lead out of the folder. Sets that cannot be stored stay as written but still
  // use a number, hence 4 for two files.
  EXPECT_EQ(to_utf8(saveformulareplacejljlist(engine, text, counter, data_folder)),
            "p=<<_主文件所在路径\\_1__a_.dbf>>.x+<<_主文件所在路径\\_2____,x_.dbf>>.x+<<no>>.x+"
            "<<记录集.__当前编缉数据表之当前记录>>.x");
  EXPECT_EQ(counter, 4);
  EXPECT_EQ(context.tables.read(data_folder / "_2____,x_.dbf"), stored("a"));
}

TEST_F(RecordSets, StoredSetsKeepTheirMeaning) {
  int counter = 0;
  // Sets stand inside the conditions of other sets here, and x< is directly followed by a bracket,
  // so the text must be split with care. Nothing is IN the empty set, so the iif takes its second
  // branch.
  const std::string text = "<<a>>(iif(IN<<>>,.f.,IN<<<<a>>(x/1>0)>>) and x<<<$<<a>>>>.x/2)";
  const std::string expected = record_set(text);
  const std::string saved = to_utf8(saveformulareplacejljlist(engine, text, counter, data_folder));
  EXPECT_EQ(counter, 4);
  // The saved text names the folder by a placeholder, which has to be replaced before the text can
  // be evaluated.
  EXPECT_EQ(record_set(to_utf8(with_main_folder(to_gbk(saved), data_folder))), expected);
  // Once stored, a total is an ordinary table; the 1 in front keeps it read as a single record.
  EXPECT_THAT(saved, HasSubstr("<<1<<_主文件所在路径"));
  EXPECT_EQ(take_messages(), "");
}

TEST_F(RecordSets, ASetWhoseConditionLacksAParameterIsEmpty) {
  // With p=0 the first set has x>0. The second lacks q and becomes empty as a whole, although its
  // own x>0 would select records.
  engine.definitions().sets = {{"S(p,q)", "<<a>>(x>p)+<<a>>(x>0)(x>q)"}};
  EXPECT_EQ(record_set("<<记录集.S(0)>>"), record_set("<<a>>(x>0)"));
  EXPECT_EQ(take_messages(), "");
}

TEST_F(RecordSets, AParameterIsFoundWhateverCaseEitherSideWasWrittenIn) {
  // The first formals are in capitals and used in small letters, the second the other way round.
  // BH is not involved, so only a filled-in value can select a record.
  engine.definitions().conditions = {{"P2(P,Q)", "DEPT=q and NAME=p"}, {"P3(p,q)", "DEPT=Q and NAME=P"}};
  expect_sets({{"<<t>>([条件.P2(\"a\",\"乙\")])", "DEPT C(4), NAME C(4), PAY N(4,1): 乙|a|2.0"},
               {"<<t>>([条件.P3(\"A\",'甲')])", "DEPT C(4), NAME C(4), PAY N(4,1): 甲|A|1.0"}});
}

TEST_F(RecordSets, AParameterFillsTheLiteralsAndTableNamesOfItsDefinition) {
  store("工资03", "BH C(2), X N(3)", {"07|7"});
  // The parameter is found inside the table name, giving 工资03, although formal and use differ in
  // case.
  engine.definitions().sets = {{"M(MM)", "<<工资mm.dbf>>"_gbk}};
  engine.definitions().conditions = {{"N(NM)", "NAME=\"nm\""}, {"C2(工)"_gbk, "PAY>工"_gbk}};
  expect_sets({{"<<t>>([条件.N(张三)])", "DEPT C(4), NAME C(4), PAY N(4,1): 乙|张三|99.5"},
               {"<<记录集.M(03)>>", "BH C(2), X N(3): 07|7"},
               {"<<t>>([条件.C2(5)])", "DEPT C(4), NAME C(4), PAY N(4,1): 乙|张三|99.5; 乙|b|10.0"}});
}

TEST_F(RecordSets, TheListsOfOperatorsReadTheTablesAndValuesThatTheParametersGive) {
  store("s03", "BH C(2), V N(3)", {"03|9", "01|5"});
  // In K the second column reads the first: with k=2, x=3 gives y=5 and z=6, and the condition z>5
  // is tested on these results. In R the key 02 has no record in s03, so y is 0 and both its
  // records drop out.
  engine.definitions().sets = {{"P(m)", "<<*<<sm>>,y=v+1>>"},         {"U(m)", "<<!<<sm>>,v>>"},
                               {"G(m)", "<<$<<sm>>,bh,v>>"},           {"O(m)", "<<%<<sm>>,v>>"},
                               {"K(k)", "<<*<<a>>,y=x+k,z=y+1>>(z>5)"}, {"R(m)", "<<*<<a>>,y=<<sm>>.v>>(y>0)"}};
  engine.definitions().conditions = {{"IN(m)", "IN<<*<<sm>>,y=v>>"}};
  expect_sets({{"<<记录集.P(03)>>", "BH C(2), V N(3), Y N(3): 03|9|10; 01|5|6"},
               {"<<记录集.U(03)>>", "BH C(2), V N(3): 03|9; 01|5"},
               {"<<记录集.G(03)>>", "BH C(2), V M: 01|5; 03|9"},
               {"<<记录集.O(03)>>", "BH C(2), V N(3): 01|5; 03|9"},
               {"<<记录集.K(2)>>", "BH C(2), X N(3), Y N(3), Z N(3): 03|3|5|6; 02|4|6|7"},
               {"<<记录集.R(03)>>", "BH C(2), X N(3), Y N(3): 01|1|5; 03|3|9"},
               {"<<a>>([条件.IN(03)])", "BH C(2), X N(3): 01|1; 03|3"}});
}

}  // namespace
}  // namespace quarn
