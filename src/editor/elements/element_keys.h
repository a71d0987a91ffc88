// The keys of the elements, which are unique over all element and deleted-element tables of the data folder in use
// (data_folder_in_use, core/settings/settings.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"

namespace quarn {

// The texts are without trailing blanks.
struct ListedElement {
  std::string key;
  std::string name;
  std::string table;  // the file's name
};

using KeyList = std::vector<ListedElement>;

// The undeleted rows of the element tables, then those of the deleted-element tables, unsaved edits included. A table
// without the key field is passed over; one that cannot be read is reported.
KeyList createjbxxrydelkeydbf(Context& context);

// The beginning of a message about a text too long for its field, such as 主键值“0005”的长度为4.
std::string too_long_text(std::string_view what, std::string_view text);
// Whether a new element table, whose fields take the settings' widths, holds every listed name and key. Tells of the
// longest one that it would cut, and of the width.
bool settings_widths_hold(Context& context, const KeyList& list);

// Asks about each repeated key, and gives the highest. Empty when there is none, or the element fields are not set.
std::string checkjbxx_keymaxvalue(Context& context);
std::string checkjbxx_keymaxvalue(Context& context, KeyList list);

// Raises the last key given out to the highest listed one inside the range of automatic keys.
void raise_last_key(Settings& settings, const KeyList& list);
// The automatic key that follows the last one and is not listed; nothing when the range is used up.
std::optional<std::string> next_element_key(const Settings& settings, const KeyList& list);

}  // namespace quarn
