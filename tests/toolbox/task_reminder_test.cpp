/*
 * Checks the repeat rules for due dates and the task list behind the reminder, without any window.
 * A test edits, saves, submits or sorts through the reminder, then reads the stored tasks back
 * from the settings, while log lines, messages and answers pass through the host. Steps within a
 * test build on each other: the log and the messages are compared once at the end and hold what
 * earlier steps left.
 */
#include "toolbox/tasks/task_reminder.h"

#include "platform/text/chars.h"
#include "support/core/core_test.h"
#include "toolbox/tasks/repeat_modes.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Today is Friday, 2024.03.15.
class TaskReminderTest : public CoreTest {
 protected:
  // Reads the settings rather than the reminder, so a row shows what was really stored. The \x01
  // between label and content is shown as #.
  std::vector<std::string> listed() const {
    std::vector<std::string> rows;
    for (const Task& task : settings.jb_task)
      rows.push_back(to_utf8(task.due.text() + "|" + replace_all(task.text, "\x01", "#")));
    return rows;
  }
  void save(const std::string& date, const std::string& mode, const std::string& label, const std::string& content) {
    reminder.edit({date, to_gbk(mode), label, to_gbk(content)});
    reminder.save();
  }

  TaskReminder reminder{context};
};

TEST(RepeatModes, CountFromTheTasksOwnDate) {
  // Monthly and quarterly steps end on the last day of a shorter month. W5 on a Friday gives the
  // next Friday, not the same day, and w12345 skips the weekend to Monday. Ten digits are still a
  // valid mode, though no date can be reached and the text is empty.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"2024.01.31", "每月", "2024.02.29"},   {"2023.11.30", "每季", "2024.02.29"},
      {"2024.03.15", "w12345", "2024.03.18"}, {"2024.03.15", "W0", "2024.03.17"},
      {"2024.03.15", "W5", "2024.03.22"},     {"2024.03.15", "3", "2024.03.18"},
      {"2024.03.15", "-1", "2024.03.14"},     {"2024.03.15", "9999999999", ""}};
  for (const auto& [date, mode, next] : cases) {
    EXPECT_TRUE(is_repeat_mode(to_gbk(mode))) << mode;
    EXPECT_EQ(next_due_date(Date::parse(date), repeat_mode_from_text(to_gbk(mode))).text(), next) << mode;
  }
  for (const char* refused : {"W", "W7", "+1", "01", "1.5", "", "12345678901"})
    EXPECT_FALSE(is_repeat_mode(refused)) << refused;
}

TEST_F(TaskReminderTest, SubmittingLogsATaskAndMovesItOn) {
  save("2024.03.12", "每日", "", "【★】甲\r\n【★】乙");
  EXPECT_FALSE(reminder.submit());
  save("2024.03.12", "每日", "x", "【★】甲\r\n【★】乙");
  EXPECT_TRUE(reminder.submit());
  EXPECT_THAT(listed(), ElementsAre("2024.03.13 00:00:02|X#甲\r\n乙"));

  // No next date exists for this mode, so the task stays on today's date, a message names the
  // mode, and 丙 is missing from the log below.
  save("", "9999999999", "x", "丙");
  reminder.submit();
  EXPECT_THAT(listed(), ElementsAre("2024.03.15 00:00:02|X#丙"));
  save("", "即时记", "x", "丁");
  reminder.submit();
  EXPECT_THAT(listed(), ElementsAre("|"));
  EXPECT_EQ(host.log, "2024.03.15 09:30:00:X#(起始日期20240312):【★】甲<br>【★】乙\r\n2024.03.15 09:30:00:X#:丁\r\n");
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("必须录入标签词"), HasSubstr("9999999999")));
}

TEST_F(TaskReminderTest, LinesAndGroupsGoInInTheirOrder) {
  reminder.batchinputtask("2018.01|甲\r\n \r\n2018.02.05\t乙｜健身\r\n买1.5斤米|家"_gbk);
  // The bar inside the parentheses does not split, so this group gives two tasks, 一(a|b) and 二.
  reminder.insertedit2value(task_groups("x\r\n工资#报表|一(a|b)|二"_gbk).at(0), "三月"_gbk);
  EXPECT_EQ(reminder.entry().content, "甲"_gbk);
  reminder.refreshsort();
  EXPECT_EQ(reminder.position(), 0u);
  EXPECT_THAT(listed(), ElementsAre("2018.01.01 00:00:05|#甲", "2018.02.05 00:00:04|健身#乙",
                                    "2024.03.15 00:00:07|工资#[三月]一(a|b)", "2024.03.15 00:00:08|工资#[三月]二",
                                    "2024.03.15 00:00:09|家#买1.5斤米"));

  // A second reminder over the same settings stands on row 2, the first task due today, behind the
  // two overdue ones.
  const TaskReminder reopened(context);
  reopened.announce_todays_tasks();
  EXPECT_EQ(reopened.position(), 2u);
  EXPECT_THAT(host.messages, ElementsAre("注意，今天有3件事情需要去做"));
}

TEST_F(TaskReminderTest, APendingEditStaysWithItsTaskWhenRowsMove) {
  reminder.batchinputtask("2024.05|late\r\n2024.04|early");
  // Left unsaved on purpose: the sort moves "late" to row 1, and the edit has to go with it
  // instead of landing on "early".
  reminder.edit({"2024.05.01", "一次"_gbk, "", "edited"});
  host.answers = {Answer::Yes, Answer::Yes};
  reminder.refreshsort();
  reminder.select(0);
  reminder.read_or_cancel();
  reminder.export_tasks();
  EXPECT_EQ(host.log, "2024.03.15 09:30:00:已阅或取消任务(起始日期20240401):#early\r\n2024.05.01|#edited|一次\r\n");
}

}  // namespace
}  // namespace quarn
