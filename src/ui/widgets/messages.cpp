#include "ui/widgets/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include "ui/widgets/dialog.h"
#include "ui/widgets/guard.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {
namespace {

constexpr const char* kWaitMessageName = "wait_message";

constexpr std::pair<Answer, QMessageBox::StandardButton> kAnswerButtons[] = {
    {Answer::Ok, QMessageBox::Ok},
    {Answer::Cancel, QMessageBox::Cancel},
    {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No},
};

QMessageBox::StandardButtons qt_buttons(Buttons buttons) {
  switch (buttons) {
    case Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon qt_icon(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Stop:
      return QMessageBox::Critical;
    default:
      return QMessageBox::NoIcon;
  }
}

QLabel* wait_note() {
  QWidget* window = application_window();
  return window ? window->findChild<QLabel*>(kWaitMessageName, Qt::FindDirectChildrenOnly) : nullptr;
}

// Qt sizes a message box by its text, and the window manager then cuts a title that does not fit beside the frame's
// icon and buttons. The manager draws the title in its own font, most often a bold one, and some draw the minimise and
// maximise buttons whatever the hints say; so the box makes room for a bold title and four buttons of the title bar's
// height, with a margin of one button on either side of the title.
void keep_title_whole(QMessageBox& box) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  constexpr int kButtons = 4;
  constexpr int kMargins = 2;
  const int button = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int title = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + (kButtons + kMargins) * button;
  const int width = std::min(title, box.screen()->availableSize().width() * 9 / 10);
  // QMessageBox fixes its own size from its layout's, whatever minimum it is given.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

QMessageBox::StandardButton escape_button(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return QMessageBox::Ok;
    case Buttons::YesNo:
      return QMessageBox::No;
    default:
      return QMessageBox::Cancel;
  }
}

// Sees whether Escape reaches a box or what is inside it. Where the box switches Escape off, it keeps the key and the
// close box from it.
class EscapeWatch : public QObject {
 public:
  EscapeWatch(const QWidget& box, bool escape_off) : box_(box), escape_off_(escape_off) {
    qApp->installEventFilter(this);
  }

  bool seen() const { return seen_; }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    // The window manager's close box; the box's own buttons close it too, but not spontaneously.
    if (escape_off_ && event->type() == QEvent::Close && receiver == &box_ && event->spontaneous()) {
      event->ignore();
      return true;
    }
    if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || (widget != &box_ && !box_.isAncestorOf(widget))) return false;
    if (escape_off_) return true;
    seen_ = true;
    return false;
  }

 private:
  const QWidget& box_;
  const bool escape_off_;
  bool seen_ = false;
};

// text stands in for the question's own, since it may hold what GBK cannot.
BoxEnd run_box(const QString& text, const Question& question) {
  // Once the program asks, it is no longer busy.
  if (QLabel* note = wait_note()) note->hide();
  const QString title = question.title.empty() ? QStringLiteral("Quarn") : to_qt(question.title);
  QMessageBox box(qt_icon(question.icon), title, text, qt_buttons(question.buttons), front_window());
  box.setTextFormat(Qt::PlainText);
  keep_title_whole(box);
  for (const auto& [answer, button] : kAnswerButtons) {
    if (answer == question.default_answer) box.setDefaultButton(button);
  }
  box.setEscapeButton(escape_button(question.buttons));
  const EscapeWatch escape(box, question.escape_off);
  const int pressed = box.exec();
  const bool by_escape = escape.seen() && box.clickedButton() == box.escapeButton();
  for (const auto& [answer, button] : kAnswerButtons) {
    if (button == pressed) return {answer, by_escape};
  }
  return {question.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel, by_escape};
}

Question notice(Icon icon, std::string_view title = {}) {
  return {.buttons = Buttons::Ok, .default_answer = Answer::Ok, .icon = icon, .title = std::string(title)};
}

class WaitMessage : public QLabel {
 public:
  explicit WaitMessage(QWidget* window) : QLabel(window) {
    setObjectName(kWaitMessageName);
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Box);
    setMargin(8);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    qApp->installEventFilter(this);
  }

  void show_text(const QString& text) {
    constexpr QPoint kInset(24, 40);
    const int room = parentWidget()->width() - 2 * kInset.x();
    setText(text);
    setWordWrap(false);
    QSize size = sizeHint();
    if (size.width() > room) {
      setWordWrap(true);
      size = {room, heightForWidth(room)};
    }
    setGeometry({QPoint(kInset.x() + room - size.width(), kInset.y()), size});
    setVisible(!text.isEmpty());
    raise();
    // The caller is about to be busy.
    repaint();
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) hide();
    return false;
  }
};

}  // namespace

void show_message(std::string_view text, Icon icon, std::string_view title) {
  run_box(to_qt(text), notice(icon, title));
}

Answer show_question(const Question& question) { return show_box(question).answer; }

BoxEnd show_box(const Question& question) { return run_box(to_qt(question.text), question); }

bool ask_yes_no(std::string_view text, Answer default_answer, std::string_view title) {
  const Question question{.text = std::string(text), .default_answer = default_answer, .title = std::string(title)};
  return show_question(question) == Answer::Yes;
}

void show_refusal(const QString& text) {
  run_later(qApp, [text] { run_box(text, notice(Icon::Warning)); });
}

void show_wait_message(std::string_view text) {
  QWidget* window = application_window();
  if (!window) return;
  auto* note = dynamic_cast<WaitMessage*>(wait_note());
  if (!note) note = new WaitMessage(window);
  note->show_text(to_qt(text));
}

}  // namespace quarn
