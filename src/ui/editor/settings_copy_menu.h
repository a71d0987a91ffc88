// The pop-up menu from which a dialog copies one of its entries to another open table.
#pragma once

#include <optional>

#include "editor/settings_copy.h"

namespace quarn {

class EditorWindow;

// Offers every table editor but source. row is the selected entry; without one the user is asked to select.
void copythistoanothereditdbf(EditorWindow& source, const std::optional<SettingsRow>& row);

}  // namespace quarn
