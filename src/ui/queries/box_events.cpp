/*
 * Hooks into a box's events to defer an action until a real loss of focus is over, or to swallow
 * Enter.
 */
#include "ui/queries/box_events.h"

#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace quarn {

void on_leave(QWidget* box, QObject* owner, Action action) {
  intercept_event(box, QEvent::FocusOut, [box, owner, action = std::move(action)](QEvent& event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    run_later(owner, [box = QPointer<QWidget>(box), action] {
      // By now the box may have been deleted, which empties the QPointer, or hidden along with its
      // window.
      if (box && box->isVisible()) action();
    });
    return false;
  });
}

void replace_enter(QWidget* box, Action action) {
  intercept_event(box, QEvent::KeyPress, [action = std::move(action)](QEvent& event) {
    if (!is_enter_key(event)) return false;
    if (action) action();
    return true;
  });
}

}  // namespace quarn
