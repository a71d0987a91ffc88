#include "ui/editor/editor_drag.h"

#include <QMouseEvent>

#include "ui/editor/table_editors.h"

namespace quarn {

void drag_onto_editors(Shell& shell, QWidget& handle, std::function<void(EditorWindow&, const GridHit&)> drop) {
  handle.setCursor(Qt::OpenHandCursor);
  intercept_event(&handle, QEvent::MouseButtonPress, [&handle](QEvent& event) {
    if (static_cast<QMouseEvent&>(event).button() != Qt::LeftButton) return false;
    handle.setCursor(Qt::DragCopyCursor);
    return true;
  });
  intercept_event(&handle, QEvent::MouseButtonRelease, [&shell, &handle, drop = std::move(drop)](QEvent& event) {
    const auto& mouse = static_cast<QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton) return false;
    handle.setCursor(Qt::OpenHandCursor);
    if (handle.rect().contains(mouse.pos())) return true;
    const QPoint position = mouse.globalPosition().toPoint();
    EditorWindow* window = TableEditors::of(shell).window_at(position);
    if (window) window->operate([&] { drop(*window, window->grid().gridkey(position)); });
    return true;
  });
}

}  // namespace quarn
