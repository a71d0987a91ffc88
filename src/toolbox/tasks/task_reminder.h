// The task list (jb_task) as the reminder window works on it: one row is shown, and may have an edit that is pending.
// Whatever shows another row, or moves rows, first asks whether to keep that edit.
#pragma once

#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "core/text/replacement_lines.h"
#include "toolbox/tasks/task_texts.h"

namespace quarn {

// The texts of the window's four boxes.
struct TaskEntry {
  std::string date;
  std::string mode;
  std::string label;
  std::string content;
};

class TaskReminder {
 public:
  // Shows the first row behind the overdue ones.
  explicit TaskReminder(Context& context);

  // Tells how many tasks are due today, if any.
  void announce_todays_tasks() const;

  const std::vector<Task>& tasks() const { return tasks_; }
  std::size_t position() const { return position_; }
  const TaskEntry& entry() const { return entry_; }
  bool pending() const { return pending_; }
  // Otherwise the shown row has to be saved first.
  bool can_submit() const { return can_submit_; }

  void select(std::size_t position);
  void edit(TaskEntry entry);
  void save();
  // Logs the task as done, and removes it or moves it on to its next date. False when it lacks a label word.
  bool submit();
  void read_or_cancel();
  void close();

  // These insert before the shown row. The first two show the first new row, the last the row behind the new ones.
  void insert_blank();
  void batchinputtask(std::string_view lines);
  void insertedit2value(const TaskGroup& group, std::string_view instance_name);

  void refreshsort();
  // Writes every task to the screen log.
  void export_tasks() const;
  // Both tell how much they have replaced.
  void replace_in_all(ReplacementLines& lines);
  void replace_in_content(ReplacementLines& lines);

 private:
  Date today() const;
  void show(std::size_t position);
  void settle(std::string_view details = {});
  bool has_room_for(std::size_t count) const;
  // Puts a once-task at row, dated by the same-day order among the rows there are then. The caller stores the list.
  void insert(const NewTask& task, std::size_t row);
  void remove_shown();
  // Dates a row, and numbers the rows of that day by seconds in their order.
  void todaysorttime(Date date, std::size_t row);
  void store();
  void report_replacements(std::size_t count) const;

  Context& context_;
  std::vector<Task>& tasks_;
  std::size_t position_ = 0;
  std::size_t due_today_ = 0;
  TaskEntry entry_;
  bool pending_ = false;
  bool can_submit_ = false;
};

}  // namespace quarn
