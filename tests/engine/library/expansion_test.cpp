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

TEST_F(Expansion, ParametersAreWholeNamesInAnyCaseOutsideLiterals) {
  library.conditions = {{"P2(P,Q)", "XM=q and BM=p"},
                        {"P3(p, q)", "XM=Q and BM=P"},
                        {"R(p,q)", "q+q+p"},
                        {"W(c,t)", "c+xc+c1+_c+'c'+\"C{{c+1}}\"+[c]+a.c+<<c>>.v+t+.t.+.F.+[条件.R(c,C)]+[条件.无记录]"_gbk}};
  const std::pair<const char*, const char*> cases[] = {
      {"[条件.P2(\"A\",\"王五\")]", "(XM=\"王五\" and BM=\"A\")"},
      {"[条件.P3('B',\"李四\")]", "(XM=\"李四\" and BM='B')"},
      {"[条件.W(1,2)]", "(1+xc+c1+_c+'c'+\"C{{1+1}}\"+[c]+a.1+<<1>>.v+2+.t.+.F.+(1+1+1)+.f.)"}};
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
