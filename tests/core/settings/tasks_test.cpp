/*
 * Checks that tidying leaves tasks in date order, and that label words are gathered from a GBK
 * settings text.
 */
#include "core/settings/tasks.h"

#include "support/core/core_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using Tasks = CoreTest;

TEST_F(Tasks, TidyingDropsUndatedTasksAndSorts) {
  std::vector<Task> tasks{{host.clock.plus_seconds(86400), "later"}, {{}, "undated"}, {host.clock, "now"}};
  jbtasksortrefresh(tasks);
  EXPECT_THAT(tasks, ElementsAre(testing::Field(&Task::title, "now"), testing::Field(&Task::title, "later")));
  EXPECT_TRUE(first_task_is_due(tasks, host.clock.date()));
  EXPECT_FALSE(first_task_is_due(tasks, host.clock.date().plus_days(-1)));

  // With nothing but undated tasks one row still remains, and it does not count as due.
  tasks = {{}, {}};
  jbtasksortrefresh(tasks);
  EXPECT_EQ(tasks.size(), 1U);
  EXPECT_FALSE(first_task_is_due(tasks, host.clock.date()));
}

TEST_F(Tasks, LabelWordsComeFromLinesAndLabelledGroups) {
  // The closing b repeats an earlier word and is listed once; bare has no # before its |, so it
  // gives a message instead of a word.
  settings.jb_taskkey = " 東 \r\n\r\nb#text\r\nc#group|one\r\nbare|one#two\r\nb"_gbk;
  std::vector<std::string> words;
  createlbwordfromtaskkey(context, words, UnlabelledGroups::Warn);
  EXPECT_THAT(words, ElementsAre("東"_gbk, "b", "c"));
  EXPECT_THAT(host.messages, ElementsAre("提醒：事务组:bare 定义名称前可以写入标签词前缀"));
}

}  // namespace
}  // namespace quarn
