/*
 * Runs callbacks so that their exceptions end here and not in Qt, and counts how many are running.
 * Event hooks and queued calls all pass through guarded(), which sends failures to the newest
 * GlobalErrorHandler. Windows given to delete_when_idle() wait in a list until the count is back
 * at zero. The count and the list have no lock, so all of this belongs to one thread.
 */
#include "ui/widgets/guard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <utility>
#include <vector>

#include "platform/text/error.h"
#include "platform/text/gbk.h"
#include "ui/widgets/messages.h"

namespace quarn {
namespace {

class EventHook : public QObject {
 public:
  // The hook is a child of target and is deleted with it. Of several hooks on one target, Qt asks
  // the one installed last first.
  EventHook(QObject* target, QEvent::Type type, std::function<bool(QEvent&)> handle)
      : QObject(target), type_(type), handle_(std::move(handle)) {
    target->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != type_) return false;
    // Stays true when handle_ throws, so a failed handler still keeps the event from the target.
    bool handled = true;
    guarded([&] { handled = handle_(*event); });
    return handled;
  }

 private:
  QEvent::Type type_;
  std::function<bool(QEvent&)> handle_;
};

// How many guarded actions are running, one inside another's message, and the windows that wait for them to end.
int running_actions = 0;
std::vector<QPointer<QObject>>& windows_to_delete() {
  static std::vector<QPointer<QObject>> windows;
  return windows;
}

class RunningAction {
 public:
  RunningAction() { ++running_actions; }
  ~RunningAction() {
    // Only the outermost action goes on from here. When a message lets a second action run inside
    // the first, the count goes 1, 2, 1, 0, and the windows are released at 0.
    if (--running_actions > 0) return;
    for (const QPointer<QObject>& window : std::exchange(windows_to_delete(), {})) {
      // A second deleteLater() would be ignored, since the window has asked for one already.
      if (window) QCoreApplication::postEvent(window, new QDeferredDeleteEvent);
    }
  }
  RunningAction(const RunningAction&) = delete;
  RunningAction& operator=(const RunningAction&) = delete;
};

}  // namespace

bool is_action_running() { return running_actions > 0; }

void delete_when_idle(QObject* window) {
  if (running_actions == 0) return window->deleteLater();
  windows_to_delete().emplace_back(window);
}

GlobalErrorHandler::GlobalErrorHandler(std::function<void(const std::string&)> handle)
    : QObject(QCoreApplication::instance()), handle_(std::move(handle)) {}

void GlobalErrorHandler::report(const std::string& text) {
  // Children are listed in the order they were added, so the last one is the newest handler.
  const auto handlers = QCoreApplication::instance()->findChildren<GlobalErrorHandler*>(Qt::FindDirectChildrenOnly);
  if (handlers.isEmpty()) {
    show_message(text, Icon::Stop);
  } else {
    handlers.last()->handle_(text);
  }
}

void guarded(const Action& action) {
  if (!action) return;
  // Declared outside the try block, so the action still counts as running while its failure is
  // reported, and windows that are closed during that message wait too.
  const RunningAction running;
  try {
    action();
  } catch (const Aborted&) {
    // The user asked for it, and has been told already.
  } catch (const Error& error) {
    GlobalErrorHandler::report(error.text());
  } catch (const std::exception& failure) {
    // When the description cannot be converted to GBK, the prefix is shown alone.
    GlobalErrorHandler::report("程序内部错误:"_gbk + try_to_gbk(failure.what()).value_or(""));
  }
}

void on_event(QObject* target, QEvent::Type type, Action action) {
  intercept_event(target, type, [action = std::move(action)](QEvent&) {
    action();
    return false;
  });
}

void intercept_event(QObject* target, QEvent::Type type, std::function<bool(QEvent&)> handle) {
  new EventHook(target, type, std::move(handle));
}

bool is_enter_key(const QEvent& key_event) {
  const int key = static_cast<const QKeyEvent&>(key_event).key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void run_later(QObject* owner, Action action) {
  QMetaObject::invokeMethod(
      owner, [action = std::move(action)] { guarded(action); }, Qt::QueuedConnection);
}

}  // namespace quarn
