// Tasks as users write them: task groups, lines of a batch entry, and step marks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "platform/value/date.h"

namespace quarn {

// A task that happens once.
struct NewTask {
  Date date;  // today when empty
  std::string label;
  std::string content;
};

// A line of jb_taskkey with steps: [label#]name|step|step…
struct TaskGroup {
  std::string heading;
  std::string label;
  std::string name;
  std::vector<std::string> steps;

  std::vector<NewTask> tasks(std::string_view instance_name) const;
};

std::vector<TaskGroup> task_groups(std::string_view definitions);

// Lines of the form [date|]content[|label].
std::vector<NewTask> parse_task_lines(std::string_view text);

// Stores the label words and task groups as edited, and warns of groups without a label word.
void set_task_definitions(Context& context, std::string_view text);
// Adds a word to them, unless it is blank or a line of them already.
void remember_label_word(Context& context, std::string_view word);
// Saves the settings, and tells the user when that fails.
void save_tasks(Context& context);

// What marks a line of a task as done.
const std::string& step_mark();
std::string without_step_marks(std::string_view content);

}  // namespace quarn
