/*
 * Answers the Host's calls with Qt: message boxes, the wait note, the log, the clock and opening
 * files. message and ask both leave in box_escaped_ whether Escape closed the box, and
 * take_box_escape hands that out once and clears it. poll_escape lets Qt handle its pending events
 * behind an InputBarrier, which swallows the user's input and remembers an Escape.
 */
#include "ui/widgets/qt_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QThread>
#include <QUrl>
#include <ctime>
#include <utility>

#include "ui/widgets/held_keys.h"
#include "ui/widgets/messages.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {
namespace {

constexpr int kPollIntervalMs = 40;

// While it lives, nothing that the user does reaches a window.
class InputBarrier : public QObject {
 public:
  InputBarrier() { qApp->installEventFilter(this); }

  bool saw_escape() const { return saw_escape_; }

  bool eventFilter(QObject*, QEvent* event) override {
    // A queued call may open a message box, which has to be answered.
    if (QThread::currentThread()->loopLevel() > loop_level_) return false;
    // Comes before the switch, because a key event swallowed below goes no further than this
    // filter.
    HeldKeys::offer(*event);
    switch (event->type()) {
      case QEvent::KeyPress:
        saw_escape_ |= static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        return true;
      // Accepting it makes Qt send the key on as a KeyPress instead of firing a shortcut, so
      // Escape is noticed even where it is one.
      case QEvent::ShortcutOverride:
        event->accept();
        return true;
      case QEvent::Close:
      case QEvent::Quit:
      case QEvent::DragEnter:
      case QEvent::Drop:
        event->ignore();
        return true;
      case QEvent::Shortcut:
      case QEvent::InputMethod:
        return true;
      default:
        return event->isInputEvent();
    }
  }

 private:
  // processEvents adds no loop level of its own, so a higher level means that a nested exec is
  // running.
  const int loop_level_ = QThread::currentThread()->loopLevel();
  bool saw_escape_ = false;
};

}  // namespace

void QtHost::set_log_view(LogView view) {
  log_view_ = std::move(view);
  // The store is emptied before the call, so an empty view merely puts the text back, and not
  // twice.
  if (!unshown_log_.empty()) show_log_text(std::exchange(unshown_log_, {}));
}

void QtHost::message(std::string_view text, Icon icon, std::string_view title) {
  box_escaped_ = show_box({.text = std::string(text),
                           .buttons = Buttons::Ok,
                           .default_answer = Answer::Ok,
                           .icon = icon,
                           .title = std::string(title)})
                     .by_escape;
}

Answer QtHost::ask(const Question& question) {
  const BoxEnd end = show_box(question);
  box_escaped_ = end.by_escape;
  return end.answer;
}

bool QtHost::take_box_escape() { return std::exchange(box_escaped_, false); }

void QtHost::wait_message(std::string_view text) { show_wait_message(text); }

void QtHost::show_log_text(std::string_view text) {
  if (log_view_) {
    log_view_(text);
  } else {
    unshown_log_ += text;
  }
}

bool QtHost::poll_escape() {
  // The first call passes because the timer has not started. Later ones return false until more
  // than 40 ms after the last run ended; an Escape pressed meanwhile waits in the queue for the
  // next run.
  if (since_poll_.isValid() && !since_poll_.hasExpired(kPollIntervalMs)) return false;
  InputBarrier barrier;
  QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
  since_poll_.start();
  return barrier.saw_escape();
}

DateTime QtHost::now() { return DateTime::from_unix_time(std::time(nullptr)); }

bool QtHost::open_with_desktop(const Path& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path_to_qt(path)));
}

}  // namespace quarn
