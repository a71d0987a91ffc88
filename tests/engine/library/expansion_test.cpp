#include "engine/library/expansion.h"

#include <gmock/gmock.h>

#include "platform/text/error.h"
#include "platform/text/gbk.h"
#include "support/core/recording_host.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class Expansion : public testing::Test {
 protected:
  std::string expand(std::string_view text, const EditorSetTables& editor = {}) {
    return to_utf8(extendcondi(library, host, to_gbk(text), editor));
  }

  RecordingHost host;
  DefinitionsLibrary library{.sets = {{"A", "<<a>>([条件.C(1,2)])"_gbk}, {"P(s,t)", "<<s>>+<<t>>"}},
                             .conditions = {{"C(x,xy)", "xy>x"},
                                            {"R(p,q)", "q+q+p"},
                                            {"L1", "[条件.L2]"_gbk},
                                            {"L2", "![条件.L1]"_gbk},
                                            {"G(n)", "[条件.G(n+n)]"_gbk}}};
};

TEST_F(Expansion, SubstitutesParameters) {
  const std::pair<const char*, const char*> cases[] = {
      {"<<记录集.A>>", "<<<<a>>((2>1))>>"},
      {"[条件.C(xy,x,extra)]", "(x>xy)"},
      {"[条件.C]", "(xy>x)"},
      {"[条件.R('1]',\"2,\")] and 'z'", "(\"2,\"+\"2,\"+'1]') and 'z'"},
      {"[条件.R([条件.R(1,2)],3)]", "(3+3+(2+2+1))"},
      {"<<记录集.P(<<b>>)>>", "<<<<<<b>>>>+<<t>>(.f.)>>"},
      {"[条件.C(1)]='z'", "(xy>1)='z'"},
      {"'[条件.C]'+[条件.无记录]", "'[条件.C]'+.f."}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(expand(text), expected) << text;
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(library.sets[0].last_used, host.clock.date());
  EXPECT_TRUE(library.conditions[2].last_used.empty());
}

TEST_F(Expansion, ParametersAreWholeNamesInCodeAndFoundAnywhereInLiteralsAndTableNames) {
  library.conditions = {
      {"P2(P,Q)", "XM=q and BM=p"},
      {"P3(p, q)", "XM=Q and BM=P"},
      {"R(p,q)", "q+q+p"},
      {"W(c,t)", "c+xc+c1+_c+'c'+\"C{{c+1}}\"+[c]+[xc]+a[c1,c]+a.c+<<c>>.v+t+.t.+.F.+[条件.R(c,C)]+[条件.无记录]"_gbk},
      {"N(NM)", "XM=\"nm\" or XM='张nM' or XM=[Nm三] or XM=nm or 名nm=1"_gbk},
      {"C2(工)"_gbk, "工资>工 and BM=\"工资\""_gbk},
      {"T(n)", "\"第n月{{n+nn+len(\"n}\")}}{{iif(n>1,'n月',\"{{n}}\")}}n\"+\"{{nn\""_gbk},
      {"L(x,xy)", "\"xyx\"+'XYxy'+<<xyx>>.f"}};
  library.sets = {{"M(MM)", "<<工资mm.dbf>>(BM=\"mm\" and mm>1)+<<D:\\工资Mm\\月mm>>.X+<<记录集.Y(mm,MM)>>"_gbk},
                  {"Y(yy,mm)", "<<工资yy>>+<<工资mm>>"_gbk},
                  {"Z(mm)", "工资mm.dbf"_gbk},
                  {"K(mm)", "记录集记录个数(工资mm)+记录集记录个数( <<工资mm>>(mm>1) )+记录集记录个数()+mm"_gbk}};
  const std::pair<const char*, const char*> cases[] = {
      // In code only whole names are parameters.
      {"[条件.P2(\"A\",\"王五\")]", "(XM=\"王五\" and BM=\"A\")"},
      {"[条件.P3('B',\"李四\")]", "(XM=\"李四\" and BM='B')"},
      {"[条件.C2(1500)]", "(工资>1500 and BM=\"1500资\")"},
      // In literals and table names every occurrence is, in any case, and the longer formal goes first.
      {"[条件.W(1,2)]", "(1+xc+c1+_c+'1'+\"1{{1+1}}\"+[1]+[x1]+a[c1,1]+a.1+<<1>>.v+2+.t.+.F.+(1+1+1)+.f.)"},
      {"[条件.N(张三)]", "(XM=\"张三\" or XM='张张三' or XM=[张三三] or XM=张三 or 名nm=1)"},
      {"[条件.L(1,2)]", "(\"21\"+'22'+<<21>>.f)"},
      {"[条件.L(xy,x)]", "(\"xxy\"+'xx'+<<xxy>>.f)"},
      // A template is part of its literal, quotes of its own included, and is searched as text, names and all; a {{
      // without its }} is text.
      {"[条件.T(2)]", "(\"第2月{{2+22+le2(\"2}\")}}{{iif(2>1,'2月',\"{{2}}\")}}2\"+\"{{22\")"},
      {"<<记录集.M(03)>>", "<<<<工资03.dbf>>(BM=\"03\" and 03>1)+<<D:\\工资03\\月03>>.X+<<<<工资03>>+<<工资03>>>>>>"},
      // A formal left without a value empties the set that holds it.
      {"<<记录集.Y(2020)>>", "<<<<工资2020>>+<<工资mm>>(.f.)>>"},
      // A definition that is one table names it without the brackets that its reference gives it.
      {"<<记录集.Z(03)>>", "<<工资03.dbf>>"},
      {"<<记录集.Z()>>", "<<工资mm.dbf>>(.f.)"},
      // So is the record set that a count reads, written without its brackets.
      {"<<记录集.K(03)>>", "<<记录集记录个数(工资03)+记录集记录个数( <<工资03>>(03>1) )+记录集记录个数()+03>>"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(expand(text), expected) << text;
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Expansion, ReportsWhatIsMissing) {
  EXPECT_EQ(expand("<<记录集.a>>[条件.X(1)]"), "(.f.)");
  EXPECT_EQ(expand("<<记录集.__当前编缉数据表之当前记录>>", [](EditorSet) { return std::nullopt; }), "");
  EXPECT_THAT(host.messages, ElementsAre("未找到记录集:<<记录集.a>>", "未找到条件:[条件.X(1)]", "未有当前编缉数据表"));
}

TEST_F(Expansion, CyclesFail) {
  EXPECT_THROW(expand("[条件.L1]"), Error);
  EXPECT_THROW(expand("[条件.G(1)]"), Error);
}

TEST_F(Expansion, TheCurrentRecordIsSingleExceptAfterIn) {
  const auto editor = [](EditorSet set) { return set == EditorSet::CurrentRecord ? "one" : "shown"; };
  EXPECT_EQ(expand("<<记录集.__当前编缉数据表之当前记录>>.x or IN <<记录集.__当前编缉数据表之当前记录>>"
                   " or <<记录集.__当前编缉数据表所有可见记录>>.x",
                   editor),
            "<<\x0Eone>>.x or IN <<one>> or <<shown>>.x");
}

}  // namespace
}  // namespace quarn
