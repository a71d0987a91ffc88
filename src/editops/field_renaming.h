// Carrying a field's new name into the settings of its table.
#pragma once

#include <string_view>

#include "editor/document.h"

namespace quarn {

// Rewrites the name in the formulas, relations, conditions, queries and stored lists, but neither inside quotes nor as
// the name, a field or the key of another table. The formula plan is for the caller to rebuild.
void rename_field_in_settings(Document& document, std::string_view old_name, std::string_view new_name);

}  // namespace quarn
