// Keeps exceptions out of Qt, which cannot be unwound: whatever Qt calls runs guarded, and a failure goes to the
// application's error handler. The helpers in this folder guard the actions they are given.
#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <string>

namespace quarn {

using Action = std::function<void()>;

// While it lives, it receives the text (GBK) of every failure of a guarded action. The newest one holds; without any,
// the text is shown in a message box.
class GlobalErrorHandler : public QObject {
  Q_OBJECT

 public:
  explicit GlobalErrorHandler(std::function<void(const std::string& text)> handle);

  static void report(const std::string& text);

 private:
  std::function<void(const std::string&)> handle_;
};

// Runs action, if there is one. An Aborted run ends quietly; any other exception goes to the GlobalErrorHandler.
void guarded(const Action& action);

// Deletes a window that has been closed once no guarded action is running any more. An action that waits for an answer
// in a message lets the user close its window meanwhile, and must find its widgets alive when the answer comes.
void delete_when_idle(QObject* window);
bool is_action_running();

// Connects a signal to a guarded action, which ignores the signal's arguments, for as long as owner lives.
template <typename Sender, typename Signal>
void on_signal(Sender* sender, Signal signal, const QObject* owner, Action action) {
  QObject::connect(sender, signal, owner, [action = std::move(action)] { guarded(action); });
}

// The same, for as long as the sender lives.
template <typename Sender, typename Signal>
void on_signal(Sender* sender, Signal signal, Action action) {
  on_signal(sender, signal, sender, std::move(action));
}

// Runs action before target handles each event of the type.
void on_event(QObject* target, QEvent::Type type, Action action);
// Offers each event of the type to handle first; true keeps it from target.
void intercept_event(QObject* target, QEvent::Type type, std::function<bool(QEvent&)> handle);
// Whether a key event is about either Enter key.
bool is_enter_key(const QEvent& key_event);
// Runs action once the current event has been handled, unless owner is gone by then.
void run_later(QObject* owner, Action action);

}  // namespace quarn
