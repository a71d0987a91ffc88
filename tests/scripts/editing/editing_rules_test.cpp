/*
 * Checks the text rules behind the script editing dialogs: what the user typed becomes a
 * well-formed argument, and an argument already in a script is read back into its parts. Most of
 * the functions only turn one text into another. Those that refuse input return nullopt, and some
 * tell the user why through the host. The choice of a pass also works on stored tables and may add
 * a column to one.
 */
#include <gmock/gmock.h>

#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "scripts/editing/deduction_editing.h"
#include "scripts/editing/definition_parts.h"
#include "scripts/editing/enumeration_items.h"
#include "scripts/editing/new_records_only.h"
#include "scripts/editing/script_texts.h"
#include "support/engine/engine_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

using ScriptEditingRules = EngineTest;

TEST_F(ScriptEditingRules, EnumerationItemsAreMadeWellFormed) {
  // Blank lines are dropped, a missing bracket is closed, and a group shorter than the first is
  // padded, so (x,y) becomes (x,y,). A bracket inside quotes does not count, and (1+2)*3 is an
  // expression and not a group, so nothing is padded after it.
  const std::pair<const char*, const char*> cases[] = {
      {"a\r\nb\r\n\r\nc\r\n", "a,b,c"}, {"(1,2,3),(x,y)", "(1,2,3),(x,y,)"}, {"(a,b", "(a,b)"},
      {"a,\")\"", "a,\")\""},           {"(1+2)*3,(4,5)", "(1+2)*3,(4,5)"},  {"  ", ""}};
  for (const auto& [typed, argument] : cases) EXPECT_EQ(enumeration_argument(host, {typed}), argument);
  // A group longer than the first cannot be padded into shape, so the whole input is refused and
  // the message names the group.
  EXPECT_EQ(enumeration_argument(host, {"(1,2),(x,y,z)"}), std::nullopt);
  EXPECT_THAT(take_messages(), HasSubstr("第2组枚举子集合:\n(x,y,z)\n"));
}

TEST_F(ScriptEditingRules, AnEnumerationEndNamesTheInnermostOpenLoop) {
  // The inner loop over 1,2 is already closed, so the loop still open is the one that starts with
  // 甲. One more end, even without a name, closes that too and leaves nothing to add.
  const std::string nested = "枚举开始(甲,乙)\r\n枚举开始(1,2)\r\n枚举结束*1\r\n"_gbk;
  EXPECT_EQ(enumeration_end(nested), "\r\n枚举结束*甲\r\n"_gbk);
  EXPECT_EQ(enumeration_end(nested + "枚举结束"_gbk), std::nullopt);
}

TEST_F(ScriptEditingRules, DefinitionsComeBackAsTheyWereWritten) {
  for (const char* text : {"<<*记录集.在职(x)>>=<<a>>(b>=x)", "<<a>>:[*条件.高薪]=[条件.甲]=1", "[*字段.税]=(a+b)"}) {
    EXPECT_EQ(definition_argument(host, DefinitionParts::parse(to_gbk(text))), to_gbk(text));
  }
  // A record set may be left without an expression and gives <<>>, but a field without one is
  // refused with a message.
  EXPECT_EQ(definition_argument(host, {.name = "a", .reference = "<<b>>"}), "<<*记录集.a>>=<<>>"_gbk);
  EXPECT_EQ(definition_argument(host, {DefinitionParts::Kind::Field, "a"}), std::nullopt);
  EXPECT_EQ(take_messages(), "请录入表达式或数据");
  // The second GBK byte of 乕 has the code of [, so stripping brackets byte by byte would break the
  // character.
  EXPECT_EQ(as_definition_name("乕[a]*"_gbk), "乕a"_gbk);
}

TEST_F(ScriptEditingRules, DeductionsAreExplained) {
  using enum DeductionMode;
  // The limit applies to the field that takes the result: c where one is named, otherwise a. An
  // empty limit reads as 0.
  EXPECT_EQ(to_utf8(explaindeduct(Deduct, "a(b)c", "")), "解释：c=a-b,其中扣减后c>=0");
  EXPECT_EQ(to_utf8(explaindeduct(Deduct, "a(-b)", "5")), "解释：a=a+(体现为负值的)b,其中扣减后a>=5");
  EXPECT_EQ(to_utf8(explaindeduct(Supplement, "(b)", "50")), "解释：b=b+[补加额],补加后b<=50");
}

TEST_F(ScriptEditingRules, ThePassIsLimitedUnlessItWasReadBack) {
  store("done", "应处理额 N(8,2), 处理号 N(8)", {"1|1", "1|2"});
  // Passes 1 and 2 exist, so 3 is the highest on offer and the 7 asked for gives way to 2. A 7
  // read back from a script is kept and raises the upper end.
  EXPECT_THAT(pass_choice(context, "done", 7, std::nullopt), FieldsAre(2, 0, 3));
  EXPECT_THAT(pass_choice(context, "done", 7, 7), FieldsAre(7, 0, 7));

  store("fresh", "应处理额 N(8,2)", {"1"});
  store("other", "工资 N(8,2)", {"1"});
  EXPECT_THAT(pass_choice(context, "fresh", 0, std::nullopt), FieldsAre(1, 1, 1));
  EXPECT_EQ(pass_choice(context, "other", 4, std::nullopt).value, 4);
  // Asking for the pass has added 处理号 to the stored table of dues; a table without 应处理额 is left
  // alone.
  EXPECT_EQ(structure_of(stored("fresh")), "应处理额 N(8,2), 处理号 N(8)");
  EXPECT_EQ(structure_of(stored("other")), "工资 N(8,2)");
}

TEST_F(ScriptEditingRules, TheRestrictionToNewRecordsIsUndoneForItsOwnTableOnly) {
  const std::string restricted = with_new_records_only("<<a>>+<<b>>", "t");
  EXPECT_EQ(restricted, "<<<<a>>+<<b>>>>(!IN<<t>>)");
  EXPECT_EQ(without_new_records_only(context, restricted, "t.dbf"), "<<a>>+<<b>>");
  EXPECT_EQ(without_new_records_only(context, restricted, "u"), std::nullopt);
}

TEST_F(ScriptEditingRules, TakesStampsAndTableNamesOutOfAScript) {
  // Only a complete stamp with a real date and time is removed; other text in its place and an
  // unclosed bracket stay.
  EXPECT_EQ(cleartimetip("a[日期时间:2021.03.04 05:06:07]b[日期时间:明天][日期时间:"_gbk),
            "ab[日期时间:明天][日期时间:"_gbk);
  // Names that differ only in case are listed once, and nothing after 程序结束 is read, so c is
  // missing.
  EXPECT_THAT(checkcombodbflist("数据表名称=[a]\r\n扣补目的表='b'\r\n数据表名称=[A]\r\n程序结束\r\n数据表名称=[c]"_gbk),
              ElementsAre("a", "b"));
}

}  // namespace
}  // namespace quarn
