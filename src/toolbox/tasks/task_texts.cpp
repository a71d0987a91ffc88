#include "toolbox/tasks/task_texts.h"

#include <algorithm>

#include "core/host.h"
#include "core/settings/tasks.h"
#include "core/text/scanning.h"

namespace quarn {
namespace {

std::string with_plain_bars(std::string_view text) { return replace_all(replace_all(text, "｜"_gbk, "|"), "\t", "|"); }

// yyyy.mm.dd or yyyy.mm; empty for anything else.
Date written_date(std::string_view text) {
  const std::size_t dots = count_occurrences(text, ".");
  if (dots == 0 || text.find_first_not_of(" .0123456789") != kNotFound) return {};
  return Date::parse(std::string(trim(text)) + (dots == 1 ? ".01" : ""));
}

NewTask parse_task_line(std::string_view line) {
  NewTask task;
  if (const std::size_t bar = find_text(line, "|"); bar != kNotFound) {
    task.date = written_date(line.substr(0, bar));
    if (!task.date.empty()) line.remove_prefix(bar + 1);
  }
  const std::size_t last_bar = find_last_text(line, "|");
  task.content = line.substr(0, last_bar);
  if (last_bar != kNotFound) task.label = line.substr(last_bar + 1);
  return task;
}

}  // namespace

std::vector<NewTask> TaskGroup::tasks(std::string_view instance_name) const {
  std::vector<NewTask> tasks;
  for (const std::string& step : steps)
    tasks.push_back({.label = label, .content = "[" + std::string(instance_name) + "]" + step});
  return tasks;
}

std::vector<TaskGroup> task_groups(std::string_view definitions) {
  std::vector<TaskGroup> groups;
  for (const std::string_view untrimmed : split_lines(definitions)) {
    const std::string_view line = trim(untrimmed);
    const std::size_t bar = find_text(line, "|");
    if (bar == kNotFound) continue;
    const std::string heading(line.substr(0, bar));
    const std::size_t mark = find_text(heading, "#");
    const std::vector<std::string_view> steps = split_top_level(line.substr(bar + 1), "|");
    groups.push_back({.heading = heading,
                      .label = mark == kNotFound ? "" : heading.substr(0, mark),
                      .name = mark == kNotFound ? heading : heading.substr(mark + 1),
                      .steps = {steps.begin(), steps.end()}});
  }
  return groups;
}

std::vector<NewTask> parse_task_lines(std::string_view text) {
  const std::string lines = with_plain_bars(trim(text));
  std::vector<NewTask> tasks;
  for (const std::string_view line : split_lines(lines)) {
    if (!is_blank(line)) tasks.push_back(parse_task_line(line));
  }
  return tasks;
}

void set_task_definitions(Context& context, std::string_view text) {
  context.settings.jb_taskkey = with_plain_bars(text);
  save_tasks(context);
  std::vector<std::string> words;
  createlbwordfromtaskkey(context, words, UnlabelledGroups::Warn);
}

void remember_label_word(Context& context, std::string_view word) {
  std::string& definitions = context.settings.jb_taskkey;
  if (is_blank(word) || std::ranges::count(split_lines(definitions), trim(word)) > 0) return;
  definitions += kCrLf + std::string(trim(word)) + kCrLf;
  save_tasks(context);
}

void save_tasks(Context& context) {
  if (!savepointermem(context)) context.host.message("无法保存系统设置,任务记录的改动尚未存盘"_gbk);
}

const std::string& step_mark() { return "【★】"_gbk; }

std::string without_step_marks(std::string_view content) {
  std::string kept;
  while (!content.empty()) {
    while (content.starts_with(step_mark())) content.remove_prefix(step_mark().size());
    const std::string_view line = content.substr(0, std::min(content.find_first_of("\r\n"), content.size()) + 1);
    kept += line;
    content.remove_prefix(line.size());
  }
  return kept;
}

}  // namespace quarn
