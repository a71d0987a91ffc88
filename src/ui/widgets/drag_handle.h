// Dragging a widget's content onto another window of the program. Unlike Qt's own drags, it works from a modal dialog.
#pragma once

#include <QPoint>
#include <functional>

class QWidget;

namespace quarn {

// Lets the user drag handle with the left button. drop gets the screen position at which it is let go, outside itself.
void make_drag_handle(QWidget& handle, std::function<void(QPoint position)> drop);

}  // namespace quarn
