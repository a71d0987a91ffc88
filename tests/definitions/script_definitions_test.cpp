/*
 * Checks definitions written inside a script with 段内自定义(...). In Expand use, macroanalyze removes
 * these statements and puts their bodies in place of the names; in Keep use, the collected list is
 * handed to macroreplace later. A failed analysis gives no result and leaves its reason with the
 * host.
 */
#include "definitions/script_definitions.h"

#include <gmock/gmock.h>

#include "platform/text/gbk.h"
#include "support/core/recording_host.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string expand(Host& host, std::string_view script) {
  const auto analyzed = macroanalyze(host, to_gbk(script), ScriptUses::Expand);
  return analyzed ? to_utf8(analyzed->text) : "refused";
}

TEST(ScriptDefinitionsTest, EachUseGetsTheNearestDefinitionAboveIt) {
  // A use takes the last definition above it, so 多 gives 100 first and 500 after the second
  // statement. Brackets are balanced to find the end, which lets a body run over a line break. In
  // a condition nm is replaced as a whole word in either case, even in quotes, but 名nm stays; in a
  // set name mm is replaced inside 工资mm.
  const std::pair<const char*, const char*> cases[] = {
      {"段内自定义(<<*记录集.甲>>=<<a.dbf>>)\r\nx=[<<*记录集.甲>>]", "x=[<<<<a.dbf>>>>]"},
      {"段内自定义([*条件.多]=金额>100)\r[*条件.多]\r段内自定义(<<a>>:[*条件.多]=金额>500)\r[*条件.多]",
       "金额>100\r金额>500"},
      {"段内自定义([*字段.甲]=a)\r段内自定义([*字段.乙]=[*字段.甲]+1)\r[*字段.乙],[*字段.丙]", "a+1,[*字段.丙]"},
      {"段内自定义(<<*记录集.月(x)>>=<<x>>)\r<<*记录集.月(b.dbf)>>+<<*记录集.月(c)>>+<<*记录集.月(x)>>",
       "<<<<b.dbf>>>>+<<<<c>>>>+<<<<x>>>>"},
      {"段内自定义([*字段.甲]=f(a))  \rg(1)\r[*字段.甲]", "g(1)\rf(a)"},
      {"段内自定义([*字段.甲]=f(a) \r+1)\r[*字段.甲]", "f(a) \r+1"},
      {"a\r段内自定义([*字段.甲]=1)", "a\r"},
      {"段内自定义([*条件.N(nm)]=XM=\"nm\" and 名nm<>NM)\r[*条件.N(张三)]", "XM=\"张三\" and 名nm<>张三"},
      {"段内自定义(<<*记录集.M(mm)>>=<<工资mm.dbf>>)\r<<*记录集.M(03)>>", "<<<<工资03.dbf>>>>"},
  };
  RecordingHost host;
  for (const auto& [script, expected] : cases) EXPECT_EQ(expand(host, script), expected);
  EXPECT_THAT(host.messages, IsEmpty());
}

TEST(ScriptDefinitionsTest, UnclosedAndCircularDefinitionsStopTheRun) {
  RecordingHost host;
  EXPECT_EQ(expand(host, "a\r段内自定义([*字段.甲]=1\rb"), "refused");
  // Two references to itself still give one message, since the first stops the run.
  EXPECT_EQ(expand(host, "段内自定义([*字段.甲]=[*字段.甲]+[*字段.甲])\r[*字段.甲]"), "refused");
  EXPECT_EQ(expand(host, "段内自定义([*字段.甲]=[*字段.甲])\r[*字段.甲]"), "refused");
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("右括号"), HasSubstr("自身"), HasSubstr("自身")));
}

TEST(ScriptDefinitionsTest, AnEditorCollectsTheDefinitionsAndReplacesThemLater) {
  RecordingHost host;
  const auto analyzed =
      macroanalyze(host, "段内自定义([*字段.甲]=1)\r\n段内自定义([*条件.乙]=a>[*字段.甲])\r\n"_gbk, ScriptUses::Keep);
  // The later definition stands first in the list.
  EXPECT_EQ(analyzed->macrodim.front().name, "[*条件.乙]"_gbk);
  EXPECT_EQ(macroreplace(host, analyzed->macrodim, "[*条件.乙]"_gbk), "a>1");
  EXPECT_EQ(macroreplace(host, {}, "a"), "a");
  EXPECT_THAT(host.messages, IsEmpty());
  // An unknown name stays in the text and is reported here, whereas expanding a script leaves
  // [*字段.丙] without a message.
  EXPECT_EQ(macroreplace(host, {}, "[*条件.乙]"_gbk), "[*条件.乙]"_gbk);
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("找不到脚本内段内自定义")));
}

}  // namespace
}  // namespace quarn
