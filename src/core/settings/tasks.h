// The rules of the task list that start-up shares with the task reminder.
#pragma once

#include <string>
#include <vector>

#include "core/settings/settings.h"

namespace quarn {

// Drops the tasks without a date, keeping at least one task, and sorts the rest by when they are due.
void jbtasksortrefresh(std::vector<Task>& tasks);

// Whether the first task has a text and is due by today.
bool first_task_is_due(const std::vector<Task>& tasks, Date today);

enum class UnlabelledGroups { Ignore, Warn };

// Appends the label words of jb_taskkey that words lacks.
void createlbwordfromtaskkey(Context& context, std::vector<std::string>& words,
                             UnlabelledGroups groups = UnlabelledGroups::Ignore);

}  // namespace quarn
