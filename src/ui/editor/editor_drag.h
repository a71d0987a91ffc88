// Dragging something out of another window onto a table editor. Unlike Qt's own drags, it works from a modal dialog.
#pragma once

#include <functional>

#include "ui/editor/editor_window.h"

namespace quarn {

// Lets the user drag handle with the left button. When it is let go over an editor, that one's typed text is committed,
// and drop is called with what the pointer is on.
void drag_onto_editors(Shell& shell, QWidget& handle, std::function<void(EditorWindow&, const GridHit&)> drop);

}  // namespace quarn
