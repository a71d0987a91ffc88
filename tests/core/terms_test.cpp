#include "core/terms.h"

#include "support/core/core_test.h"

namespace quarn {
namespace {

using TermSplitting = CoreTest;

TEST_F(TermSplitting, KeepsWhatCanBeEvaluated) {
  const std::pair<const char*, const char*> cases[] = {
      {"\r\n12 词 3", "12+3"},
      {"1,234  5\t-6\r\n7 ", "5+-6+7"},
      {"max(1, 2) (3) 2*4", "max(1, 2)+(3)+2*4"},
      {"1 [2 3] 4 (非空5个) 6 (非零 7", "1+4+6"},
      {"合计: 8 乕 9 [10", "8+9"},
      {"'a' 'b c' {^2024.01.02 03:04:05}", "'a'+'b c'+{^2024.01.02 03:04:05}"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(to_utf8(tranaandpofcomputenumber(context, to_gbk(text)).expression), expected) << text;
  }
  EXPECT_EQ(tranaandpofcomputenumber(context, "1 x 2").count, 2U);
}

TEST_F(TermSplitting, ASelectionIsSummedWithoutSettingAnythingOff) {
  EXPECT_EQ(sum_of_selection(context, "0.1 len(screendisp('x')) abs(-0.2)").value().text(), "0.3");
  EXPECT_EQ(host.log, "");
  EXPECT_EQ(sum_of_selection(context, "2 dbfstruto('missing') strtodim('x',@jb_notepad)").value().text(), "2");
  EXPECT_THAT(host.messages, testing::IsEmpty());
  EXPECT_EQ(settings.jb_notepad, "");
  EXPECT_FALSE(sum_of_selection(context, "'a' 1"));
  EXPECT_FALSE(sum_of_selection(context, "1,234"));
}

}  // namespace
}  // namespace quarn
