#include "ui/widgets/dialog.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include "ui/widgets/guard.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {

QWidget* application_window() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(window)) return window;
  }
  return nullptr;
}

QWidget* front_window() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* active = QApplication::activeWindow();
  return active && active->isVisible() ? active : application_window();
}

namespace {

constexpr Qt::WindowFlags kTitleButtons =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

void set_title_buttons(QWidget& window, Qt::WindowFlags buttons) {
  // A frame inside the main window draws its close box for the system menu.
  const Qt::WindowFlags menu = buttons.testFlag(Qt::WindowCloseButtonHint) ? Qt::WindowSystemMenuHint : Qt::Widget;
  window.setWindowFlags((window.windowFlags() & ~(kTitleButtons | Qt::WindowSystemMenuHint)) | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | menu | (buttons & kTitleButtons));
}

Qt::WindowFlags title_buttons(const QWidget& window, Qt::WindowFlags usual) {
  return window.windowFlags().testFlag(Qt::CustomizeWindowHint) ? window.windowFlags() & kTitleButtons : usual;
}

Dialog::Dialog(const char* name, std::string_view caption) : QDialog(front_window()) {
  setObjectName(name);
  setWindowTitle(to_qt(caption));
}

bool Dialog::run() { return exec() == Accepted; }

void Dialog::show_modeless() {
  // It must outlive the window from which it was opened, unless that is modal and would block it.
  if (!QApplication::activeModalWidget()) setParent(application_window(), windowFlags());
  setAttribute(Qt::WA_DeleteOnClose);
  show();
  activateWindow();
}

bool Dialog::event(QEvent* event) {
  // Closed while an action of its own may still be waiting in a message.
  if (event->type() == QEvent::DeferredDelete && is_action_running()) {
    delete_when_idle(this);
    return true;
  }
  return QDialog::event(event);
}

void Dialog::add_maximize_button() { setWindowFlag(Qt::WindowMaximizeButtonHint); }

void Dialog::set_initial_size(int width, int height) {
  initial_size_ = QSize(width, height).boundedTo(screen()->availableSize() * 0.95);
  resize(initial_size_);
}

QSize Dialog::sizeHint() const { return initial_size_.isValid() ? initial_size_ : QDialog::sizeHint(); }

}  // namespace quarn
