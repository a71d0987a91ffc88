// The texts that describe an editor to the user.
#pragma once

#include <string>

#include "editor/document.h"

namespace quarn {

// The window's caption: its file, its state, and the current row with the value that identifies it.
std::string dispeditdbftitle(const Document& document);
// What the window menu shows: the file, and for a temporary table the beginning of its origin.
std::string window_list_prompt(const Document& document);
// The grid's tool tip: the current row with that value.
std::string current_row_tip(const Document& document);

// What 活动窗口属性 shows: the origin, the kind of table, its fields, and the definitions that can be used with them.
std::string watchwindowproperty(const Document& document);

}  // namespace quarn
