#include <QApplication>
#include <QKeyEvent>

#include "ui/widgets/menus.h"

namespace quarn {
namespace {

// Watches the whole application, because the widget with the focus would otherwise see the key before its owner does.
class HotKey : public QObject {
 public:
  HotKey(QWidget* owner, const char* key, Action action, MenuRule enabled)
      : QObject(owner), owner_(owner), key_(key), action_(std::move(action)), enabled_(std::move(enabled)) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool is_press = event->type() == QEvent::KeyPress;
    if (!is_press && event->type() != QEvent::ShortcutOverride) return false;
    if (!is_mine(*static_cast<QKeyEvent*>(event), qobject_cast<QWidget*>(watched))) return false;
    // An accepted override keeps the key from the menus' shortcuts.
    event->accept();
    if (is_press) guarded(action_);
    return true;
  }

 private:
  bool is_mine(const QKeyEvent& event, const QWidget* receiver) const {
    const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    return receiver && QKeySequence(pressed) == key_ && owner_->isAncestorOf(receiver) && enabled_();
  }

  QWidget* owner_;
  QKeySequence key_;
  Action action_;
  MenuRule enabled_;
};

}  // namespace

void add_hot_key(QWidget* owner, const char* key, Action action, MenuRule enabled) {
  new HotKey(owner, key, std::move(action), std::move(enabled));
}

}  // namespace quarn
