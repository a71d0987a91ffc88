// The dialog in which a column gets its name, type, width, decimals and write protection.
#pragma once

#include <optional>

#include "ui/editor/editor_window.h"

namespace quarn {

// Asks modally, and applies the write protection. The field is for the caller to apply: nothing when the dialog was
// cancelled, or an existing field was left as it was.
std::optional<Field> adddbffield(EditorWindow& window, std::size_t column);

}  // namespace quarn
