#include "ui/widgets/dialog.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>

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

// What the window manager draws around a window. It is known once the window is shown; until then the main window's
// frame stands in for it.
QMargins frame_margins(const QWidget& window) {
  const QWidget* framed = window.isVisible() ? &window : application_window();
  if (!framed || !framed->isVisible()) return {};
  const QRect frame = framed->frameGeometry();
  const QRect inside = framed->geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

// The place of a frame of the wanted size, or at least of the least size, on screen and outside area: in the room
// below, right of, left of or above area, whichever holds the most of it (the first of them when two hold as much). It
// keeps as near to area's top left corner as that room allows. Empty when no room holds the least size.
QRect clear_place(QSize wanted, QSize least, const QRect& area, const QRect& screen) {
  const QRect rooms[] = {
      QRect(QPoint(screen.left(), area.bottom() + 1), screen.bottomRight()),
      QRect(QPoint(area.right() + 1, screen.top()), screen.bottomRight()),
      QRect(screen.topLeft(), QPoint(area.left() - 1, screen.bottom())),
      QRect(screen.topLeft(), QPoint(screen.right(), area.top() - 1)),
  };
  QRect best;
  for (const QRect& room : rooms) {
    if (room.width() < least.width() || room.height() < least.height()) continue;
    const QSize size = wanted.boundedTo(room.size());
    if (best.isValid() && size.width() * size.height() <= best.width() * best.height()) continue;
    const int x = std::clamp(area.left(), room.left(), room.right() + 1 - size.width());
    const int y = std::clamp(area.top(), room.top(), room.bottom() + 1 - size.height());
    best = QRect(QPoint(x, y), size);
  }
  return best;
}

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

void Dialog::keep_clear_of(const QRect& area) {
  const QMargins margins = frame_margins(*this);
  const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
  const QScreen* shown_on = QGuiApplication::screenAt(area.center());
  const QRect screen = (shown_on ? shown_on : this->screen())->availableGeometry();
  const QSize least = minimumSizeHint().expandedTo(minimumSize());
  const QRect place = clear_place(size() + frame, least + frame, area, screen);
  if (place.isEmpty()) return;
  resize(place.size() - frame);
  // The position of a window is that of its frame.
  move(place.topLeft());
}

void Dialog::add_maximize_button() { setWindowFlag(Qt::WindowMaximizeButtonHint); }

void Dialog::set_initial_size(int width, int height) {
  initial_size_ = QSize(width, height).boundedTo(screen()->availableSize() * 0.95);
  resize(initial_size_);
}

QSize Dialog::sizeHint() const { return initial_size_.isValid() ? initial_size_ : QDialog::sizeHint(); }

}  // namespace quarn
