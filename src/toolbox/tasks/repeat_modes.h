// How a task repeats. A mode is stored as the number of one of the ten names, or as the text that was typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/value/value.h"

namespace quarn {

inline constexpr int kInstantNote = 0;
inline constexpr int kOnce = 1;

const std::vector<std::string>& repeat_mode_names();
Value repeat_mode_from_text(std::string_view typed);
std::string repeat_mode_text(const Value& mode);

// One of the names, "W" and weekday digits, or a whole number of days.
bool is_repeat_mode(std::string_view typed);
// What the user is told of anything else.
const std::string& repeat_mode_help();

// The day on which a repeating task is due after that date; empty when there is none.
Date next_due_date(Date date, const Value& mode);

}  // namespace quarn
