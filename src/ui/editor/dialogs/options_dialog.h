// The dialog of a table's editing limits, and of the lists of files that go with it.
#pragma once

#include "ui/editor/editor_window.h"

namespace quarn {

// Asks modally, and applies what is confirmed.
void editdbfoption(EditorWindow& window);

}  // namespace quarn
