/*
 * Two event hooks on the handle make the drag: a left press changes its cursor, and the left
 * release restores it and reports the drop. Both events are kept from the handle's own handlers.
 */
#include "ui/widgets/drag_handle.h"

#include <QMouseEvent>
#include <QWidget>

#include "ui/widgets/guard.h"

namespace quarn {

void make_drag_handle(QWidget& handle, std::function<void(QPoint position)> drop) {
  handle.setCursor(Qt::OpenHandCursor);
  intercept_event(&handle, QEvent::MouseButtonPress, [&handle](QEvent& event) {
    if (static_cast<QMouseEvent&>(event).button() != Qt::LeftButton) return false;
    handle.setCursor(Qt::DragCopyCursor);
    return true;
  });
  intercept_event(&handle, QEvent::MouseButtonRelease, [&handle, drop = std::move(drop)](QEvent& event) {
    const auto& mouse = static_cast<QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton) return false;
    handle.setCursor(Qt::OpenHandCursor);
    // Qt sends the mouse to the pressed widget until the release, so pos() may lie outside rect().
    if (!handle.rect().contains(mouse.pos())) drop(mouse.globalPosition().toPoint());
    return true;
  });
}

}  // namespace quarn
