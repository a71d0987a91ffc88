// Keeps what the user types while a long run admits no input, so that it can be typed again afterwards.
#pragma once

#include <QEvent>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>

namespace quarn {

class HeldKeys final : public QObject {
  Q_OBJECT

 public:
  // Serves the keys that are typed while the focus is in owner.
  explicit HeldKeys(QWidget* owner) : QObject(owner) {}

  // Runs step, then sends the keys typed meanwhile to the widget with the focus, in their order. They are dropped when
  // step gives false, which is then the result.
  bool hold_during(const std::function<bool()>& step);

  // Takes an event that is being kept from the windows, if it is typing and some step is under way.
  static void offer(const QEvent& event);

 private:
  void deliver();

  std::deque<std::unique_ptr<QEvent>> keys_;
  int steps_under_way_ = 0;
  bool delivering_ = false;
};

}  // namespace quarn
