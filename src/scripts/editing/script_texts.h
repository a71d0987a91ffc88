// The small texts that the script editor makes for a script, or takes out of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/date.h"

namespace quarn {

// text with a line end before and behind it.
std::string on_own_line(std::string_view text);

// Turns each CR that no LF follows into CR LF.
std::string with_whole_line_ends(std::string_view text);

std::string time_stamp(DateTime time);

// text without its time stamps. What only looks like one stays.
std::string cleartimetip(std::string_view text);

// The line that ends the innermost enumeration that is open at the end of text; nothing when none is.
std::optional<std::string> enumeration_end(std::string_view text);

enum class IfCondition { Plain, RecordSet };

std::string if_skeleton(IfCondition condition);

// What follows key in the line, without its delimiters.
std::string_view value_behind_key(std::string_view line, std::string_view key);

// The tables that the script's statements change, each once, for the drop-down lists of the dialogs.
std::vector<std::string> checkcombodbflist(std::string_view script);

// A remark without the semicolons at its end, which would continue it on the next line.
std::string removelastsemicolon(std::string_view remark);

// What stands between the innermost pairs of "<<" and ">>", from left to right.
std::vector<std::string> innermost_sets(std::string_view text);

}  // namespace quarn
