// The rules of the dialog of an editor's options.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/document.h"

namespace quarn {

// Ticks or clears one option, and with it those that it implies or excludes.
void click_option(EditOptions& options, EditOption option, bool on);

// Adds an entry to the exclusion list or the auto-open list: a file in quotes, a record set as it is.
std::string with_listed_file(std::string_view list, const Path& file);
std::string with_listed_record_set(std::string_view list, std::string_view record_set);
// The entries of such a list, trimmed and without their quotes.
std::vector<std::string> option_list_entries(std::string_view list);

// What 确认 does with the edited copy of the options and the fields that must not repeat.
void apply_edit_options(Document& document, EditOptions options, std::string_view duplicate_fields);

}  // namespace quarn
