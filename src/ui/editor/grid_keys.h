// The hot keys of an editor's grid. Most stand for a bar of its context menu.
#pragma once

#include "ui/editor/editor_window.h"

namespace quarn {

// A key whose operation does not apply at the moment is swallowed all the same.
std::vector<EditorKey> grid_keys(EditorWindow& window);

}  // namespace quarn
