/*
 * Checks the help list, which is appended to rows the caller already has, and the label that shows
 * one help page per click.
 */
#include <gmock/gmock.h>

#include "engine/functions/help_list.h"
#include "engine/functions/help_pages.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

TEST(FunctionHelpList, FollowsTheCallersOwnRows) {
  std::vector<FunctionHelp> list{{"own", ""}};
  formimportlistfunction(list, StringListRow::LeftOut);
  EXPECT_EQ(list.size(), 38U);
  EXPECT_EQ(list.front().signature, "own");
  EXPECT_EQ(list.back().signature, other_functions_signature());
  formimportlistfunction(list);
  EXPECT_THAT(list.back().signature, testing::StartsWith("字符串列表("_gbk));
}

TEST(HelpPages, ClicksCycleThroughThePages) {
  HelpPages three("a{}b{}c", "tip");
  // The label starts on its first page, and the dots mark that more follows. After the last page
  // it returns to the first, now with four dots.
  for (const char* caption : {"a...", "b...", "c", "a....", "b..."}) {
    EXPECT_EQ(three.caption(), caption);
    three.thislabelclick();
  }
  HelpPages two("a{}b", "tip");
  two.thislabelclick();
  EXPECT_EQ(two.tool_tip(), "");
  two.thislabelclick();
  EXPECT_EQ(two.tool_tip(), "点击此处继续学习"_gbk);
  HelpPages one("a", "tip");
  one.thislabelclick();
  EXPECT_EQ(one.caption() + one.tool_tip(), "a");
}

}  // namespace
}  // namespace quarn
