#include "core/settings/tasks.h"

#include <algorithm>

#include "core/host.h"
#include "platform/text/chars.h"

namespace quarn {

void jbtasksortrefresh(std::vector<Task>& tasks) {
  const Task first = tasks.empty() ? Task() : tasks.front();
  std::erase_if(tasks, [](const Task& task) { return task.due.empty(); });
  if (tasks.empty()) tasks.push_back(first);
  std::ranges::stable_sort(tasks, {}, &Task::due);
}

bool first_task_is_due(const std::vector<Task>& tasks, Date today) {
  return !tasks.empty() && !is_blank(tasks.front().title) && tasks.front().due.date() <= today;
}

void createlbwordfromtaskkey(Context& context, std::vector<std::string>& words, UnlabelledGroups groups) {
  std::vector<std::string> unlabelled;
  for (const std::string_view untrimmed : split_lines(context.settings.jb_taskkey)) {
    const std::string_view line = trim(untrimmed);
    if (line.empty()) continue;
    const std::string_view head = split(line, "|").front();
    const std::string word(split(head, "#").front());
    if (contains(line, "|") && !contains(head, "#")) {
      unlabelled.push_back(word);
    } else if (std::ranges::find(words, word) == words.end()) {
      words.push_back(word);
    }
  }
  if (groups == UnlabelledGroups::Warn && !unlabelled.empty()) {
    context.host.message("提醒：事务组:"_gbk + join(unlabelled, ",") + " 定义名称前可以写入标签词前缀"_gbk);
  }
}

}  // namespace quarn
