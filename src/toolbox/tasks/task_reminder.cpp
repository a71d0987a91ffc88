#include "toolbox/tasks/task_reminder.h"

#include <algorithm>

#include "core/host.h"
#include "core/screen_log.h"
#include "core/settings/tasks.h"
#include "platform/text/chars.h"
#include "toolbox/tasks/repeat_modes.h"

namespace quarn {
namespace {

constexpr std::size_t kMostTasks = 2048;
constexpr std::size_t kTitleWidth = 40;
constexpr std::string_view kLabelEnd = "\x01";

Task blank_task() { return {.repeat = kInstantNote}; }

std::string label_of(const Task& task) {
  const std::size_t end = task.text.find(kLabelEnd);
  return end == kNotFound ? "" : task.text.substr(0, end);
}

// Old lists have no label, and no mark for its end.
std::string content_of(const Task& task) { return task.text.substr(task.text.find(kLabelEnd) + 1); }

Task make_task(Value repeat, std::string_view label, std::string_view content) {
  return {.title = std::string(cut(content, kTitleWidth)),
          .repeat = std::move(repeat),
          .text = std::string(label) + std::string(kLabelEnd) + std::string(content)};
}

std::string logged_text(const Task& task) { return replace_all(task.text, kLabelEnd, "#"); }

std::string start_date_note(const Task& task) { return "(起始日期"_gbk + task.due.date().digits() + ")"; }

}  // namespace

TaskReminder::TaskReminder(Context& context) : context_(context), tasks_(context.settings.jb_task) {
  std::size_t first_shown = 0;
  for (std::size_t row = tasks_.size(); row-- > 0 && first_shown == 0;) {
    if (tasks_[row].due.empty() || is_blank(tasks_[row].title)) continue;
    due_today_ += tasks_[row].due.date() == today();
    if (tasks_[row].due.date() < today()) first_shown = row + 1;
  }
  show(first_shown);
}

void TaskReminder::announce_todays_tasks() const {
  if (due_today_ > 0) context_.host.message("注意，今天有"_gbk + std::to_string(due_today_) + "件事情需要去做"_gbk);
}

void TaskReminder::select(std::size_t position) {
  settle();
  show(position);
}

void TaskReminder::edit(TaskEntry entry) {
  entry_ = std::move(entry);
  pending_ = true;
  can_submit_ = false;
}

void TaskReminder::save() {
  tasks_[position_] = make_task(repeat_mode_from_text(entry_.mode), upper(trim(entry_.label)), entry_.content);
  todaysorttime(Date::parse(entry_.date), position_);
  store();
  show(position_);
  can_submit_ = true;
}

bool TaskReminder::submit() {
  const Task task = tasks_[position_];
  const std::string label = upper(trim(entry_.label));
  const std::string content = content_of(task);
  if (label.empty()) {
    context_.host.message("工作完成时必须录入标签词!\n因为它可以养成您对事项进行分类的好习惯"_gbk);
    return false;
  }
  if (is_blank(content)) return true;
  const bool repeats = task.repeat != kInstantNote && task.repeat != kOnce;
  const Date next = next_due_date(task.due.date(), task.repeat);
  if (repeats && next.empty()) {
    context_.host.message("无法按此提醒方式算出下次提醒日期,请修改提醒方式:"_gbk + repeat_mode_text(task.repeat));
    return true;
  }

  screendisp(context_, context_.host.now().text() + ":" + label + "#" +
                           (task.repeat == kInstantNote ? "" : start_date_note(task)) + ":" +
                           replace_all(replace_all(content, "\n", ""), "\r", "<br>") + kCrLf);
  if (repeats) {
    tasks_.push_back(make_task(task.repeat, label, without_step_marks(content)));
    tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(position_));
    todaysorttime(next, tasks_.size() - 1);
    store();
    show(position_);
  } else {
    remove_shown();
  }
  return true;
}

void TaskReminder::read_or_cancel() {
  settle();
  const Task& task = tasks_[position_];
  if (context_.host.ask({.text = "本任务已阅（或取消）\n"_gbk + task.title, .default_answer = Answer::No}) !=
      Answer::Yes)
    return;
  screendisp(context_, context_.host.now().text() + ":已阅或取消任务"_gbk + start_date_note(task) + ":" +
                           logged_text(task) + kCrLf);
  remove_shown();
}

void TaskReminder::close() {
  settle(":" + entry_.date + "重复方式:"_gbk + entry_.mode + " 标签词:"_gbk + entry_.label + "\n" + entry_.content);
}

void TaskReminder::insert_blank() {
  settle();
  if (!has_room_for(1)) return;
  tasks_.insert(tasks_.begin() + static_cast<std::ptrdiff_t>(position_), blank_task());
  store();
  show(position_);
}

void TaskReminder::batchinputtask(std::string_view lines) {
  // A batch without a task is no entry, and leaves a pending edit pending.
  const std::vector<NewTask> new_tasks = parse_task_lines(lines);
  if (new_tasks.empty()) return;
  settle();
  if (!has_room_for(new_tasks.size())) return;
  // The last line goes in first, each at the shown row, so that the lines stand in their typed order and each is
  // dated among the rows there are when it goes in.
  for (auto task = new_tasks.rbegin(); task != new_tasks.rend(); ++task) insert(*task, position_);
  store();
  show(position_);
}

void TaskReminder::insertedit2value(const TaskGroup& group, std::string_view instance_name) {
  if (is_blank(instance_name)) return;
  settle();
  const std::vector<NewTask> steps = group.tasks(trim(instance_name));
  for (std::size_t step = 0; step < steps.size(); ++step) insert(steps[step], position_ + step);
  store();
  show(position_ + steps.size());
}

void TaskReminder::refreshsort() {
  settle();
  const Task shown = tasks_[position_];
  jbtasksortrefresh(tasks_);
  save_tasks(context_);
  const auto found =
      std::ranges::find_if(tasks_, [&](const Task& task) { return task.due == shown.due && task.text == shown.text; });
  show(found == tasks_.end() ? 0 : found - tasks_.begin());
}

void TaskReminder::export_tasks() const {
  std::string lines;
  for (const Task& task : tasks_) {
    lines += task.due.date().text() + "|" + logged_text(task) + "|" + repeat_mode_text(task.repeat) + kCrLf;
  }
  screendisp(context_, lines);
}

void TaskReminder::replace_in_all(ReplacementLines& lines) {
  settle();
  std::size_t count = lines.change_filename_dragdrop(context_.settings.jb_taskkey);
  for (Task& task : tasks_) {
    count += lines.change_filename_dragdrop(task.text);
    task.title = cut(content_of(task), kTitleWidth);
  }
  show(position_);
  report_replacements(count);
}

void TaskReminder::replace_in_content(ReplacementLines& lines) {
  TaskEntry replaced = entry_;
  const std::size_t count = lines.change_filename_dragdrop(replaced.content);
  if (count > 0) edit(std::move(replaced));
  report_replacements(count);
}

Date TaskReminder::today() const { return context_.host.now().date(); }

void TaskReminder::show(std::size_t position) {
  position_ = std::min(position, tasks_.size() - 1);
  Task& task = tasks_[position_];
  if (task.due.empty()) task = blank_task();
  entry_ = {.date = (task.due.empty() ? today() : task.due.date()).text(),
            .mode = repeat_mode_text(task.repeat),
            .label = label_of(task),
            .content = content_of(task)};
  task.title = cut(entry_.content, kTitleWidth);
  pending_ = false;
  can_submit_ = !is_blank(task.title) && task.repeat != kInstantNote;
}

void TaskReminder::settle(std::string_view details) {
  if (!pending_) return;
  if (context_.host.ask({.text = "是否确认刚才的录入数据\n"_gbk + std::string(details)}) == Answer::Yes) save();
  show(position_);
}

bool TaskReminder::has_room_for(std::size_t count) const {
  if (tasks_.size() + count <= kMostTasks) return true;
  context_.host.message("任务记录不能超过"_gbk + std::to_string(kMostTasks) + "条,请先提报或取消一些任务"_gbk);
  return false;
}

void TaskReminder::insert(const NewTask& task, std::size_t row) {
  tasks_.insert(tasks_.begin() + static_cast<std::ptrdiff_t>(row), make_task(kOnce, task.label, task.content));
  todaysorttime(task.date, row);
}

void TaskReminder::remove_shown() {
  tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(position_));
  if (tasks_.empty()) tasks_.push_back(blank_task());
  store();
  show(position_);
}

void TaskReminder::todaysorttime(Date date, std::size_t row) {
  const DateTime midnight(date.empty() ? today() : date);
  tasks_[row].due = midnight;
  std::int64_t second = std::ssize(tasks_);
  for (Task& task : tasks_) {
    if (task.due.date() == midnight.date()) task.due = midnight.plus_seconds(++second);
  }
}

void TaskReminder::store() {
  context_.settings.jb_taskchanged = true;
  save_tasks(context_);
}

void TaskReminder::report_replacements(std::size_t count) const {
  context_.host.message(count > 0 ? "已替换操作累计"_gbk + std::to_string(count) + "次"_gbk : "未发现需要替换处"_gbk);
}

}  // namespace quarn
