/*
 * Queues copies of typed events while a step runs and replays them afterwards. offer() walks up
 * from the focused widget to the nearest HeldKeys with a step under way; hold_during() counts
 * nested steps, and the queue is sent when the outermost one ends.
 */
#include "ui/widgets/held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace quarn {
namespace {

bool is_typing(const QEvent& event) {
  if (event.type() == QEvent::InputMethod) return true;
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return key.key() != Qt::Key_Escape && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

bool HeldKeys::hold_during(const std::function<bool()>& step) {
  bool done = false;
  {
    const QScopedValueRollback under_way(steps_under_way_, steps_under_way_ + 1);
    done = step();
  }
  // Nested steps share one queue, so a failed inner step also drops what was typed earlier in the
  // outer one.
  if (!done) keys_.clear();
  if (steps_under_way_ == 0 && !delivering_) deliver();
  return done;
}

void HeldKeys::offer(const QEvent& event) {
  if (!is_typing(event)) return;
  for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
    auto* held = widget->findChild<HeldKeys*>({}, Qt::FindDirectChildrenOnly);
    if (held && held->steps_under_way_ > 0) return held->keys_.push_back(std::unique_ptr<QEvent>(event.clone()));
  }
}

// A key may start another step, whose keys then queue up behind the rest.
void HeldKeys::deliver() {
  const QScopedValueRollback delivering(delivering_, true);
  while (!keys_.empty()) {
    const std::unique_ptr<QEvent> key = std::move(keys_.front());
    // Removed before it is sent, because the receiver may start a step that changes the queue. The
    // focus is looked up for each key, since the previous one may have moved it.
    keys_.pop_front();
    if (QWidget* receiver = QApplication::focusWidget()) QApplication::sendEvent(receiver, key.get());
  }
}

}  // namespace quarn
