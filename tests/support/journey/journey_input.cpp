// The mouse, the keyboard, and answering the standard dialogs.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include "support/journey/journey_state.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {
namespace {

// The QPointer turns null once the widget is deleted, so a target can be kept across several steps
// of a gesture and tested before each event.
struct MouseTarget {
  QPointer<QWidget> surface;
  QPoint position;
};

// A scroll area takes its mouse events on the viewport, so that is the surface then. QPoint(0, 0)
// is what Qt calls null, so it selects the default spot and not the top left corner.
MouseTarget mouse_target(QWidget& widget, QPoint position) {
  auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
  QWidget* surface = area ? area->viewport() : &widget;
  if (!position.isNull()) return {surface, position};
  // The middle of a stretched check box may lie behind the end of its caption.
  const bool has_indicator = qobject_cast<QCheckBox*>(surface) || qobject_cast<QRadioButton*>(surface);
  // Six pixels from the left at half height hits the indicator: in a box of 200 by 20 that is (6,
  // 10), where the centre would be (99, 9).
  return {surface, has_indicator ? QPoint(6, surface->height() / 2) : surface->rect().center()};
}

// Nothing happens to a widget that an earlier part of the gesture has closed.
Action mouse_event(const MouseTarget& target, QEvent::Type type, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers) {
  // The target is copied into the action and tested when the action runs, not when it is made.
  return [=] {
    if (!target.surface || !target.surface->isVisible()) return;
    // Qt wants both the button that caused the event and the buttons still held. A move has no
    // cause but a held button; a release has a cause and nothing held any more.
    QMouseEvent event(type, target.position, target.surface->mapToGlobal(target.position),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, modifiers);
    // Marks the event as coming from the window system. It then goes through notify(), because
    // sendEvent() would clear that mark again.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target.surface, &event);
  };
}

// An open pop-up takes the keys before any other window, and within it the child that has its
// focus.
QWidget& key_receiver() {
  QWidget* receiver = QApplication::activePopupWidget();
  if (receiver && receiver->focusWidget()) receiver = receiver->focusWidget();
  if (!receiver) receiver = QApplication::focusWidget();
  if (!receiver) receiver = QApplication::activeWindow();
  if (!receiver) throw ImpossibleGesture("no window takes keys");
  return *receiver;
}

// Return and Tab have codes above "~", so they must be handled before the test that gives such
// keys (F12, Down) no text. Letter keys have upper-case codes: Key_A alone gives "a", with Shift
// "A".
QString text_of_key(QKeyCombination key) {
  if (key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)) return {};
  if (key.key() == Qt::Key_Return) return "\r";
  if (key.key() == Qt::Key_Tab) return "\t";
  if (key.key() > Qt::Key_AsciiTilde) return {};
  const QString character(QChar(key.key()));
  return key.keyboardModifiers() & Qt::ShiftModifier ? character : character.toLower();
}

// The value of an Answer is the index here, so its enumerators must stay in the order Ok, Cancel,
// Yes, No, counted from zero.
QMessageBox::StandardButton button_of(Answer answer) {
  constexpr QMessageBox::StandardButton kButtons[] = {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes,
                                                      QMessageBox::No};
  return kButtons[static_cast<int>(answer)];
}

}  // namespace

void Journey::check_reachable(const QWidget& widget) {
  const std::string name = widget.objectName().toStdString();
  const QWidget* popup = QApplication::activePopupWidget();
  // A pop-up can be open over a modal dialog, so it is asked for first. Only widgets in that
  // topmost window can be reached.
  const QWidget* above = popup ? popup : QApplication::activeModalWidget();
  if (above && widget.window() != above) {
    throw ImpossibleGesture(name + " is behind " + above->metaObject()->className() + " " +
                            above->windowTitle().toStdString() + " " + box_text());
  }
  if (!widget.isVisible() || !widget.isEnabled()) throw ImpossibleGesture(name + " is hidden or disabled");
  // With nothing in front, a window in the background is activated first, so that the keys of the
  // gesture go to it as well.
  if (!above && !widget.isActiveWindow()) act([window = widget.window()] { window->activateWindow(); });
}

void Journey::click(std::string_view name) { click(find_widget(name)); }

void Journey::click(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers) {
  check_reachable(widget);
  const MouseTarget target = mouse_target(widget, position);
  // Press and release are separate actions, since the press alone may open a modal window or close
  // the widget. In the latter case the release does nothing.
  act(mouse_event(target, QEvent::MouseButtonPress, Qt::LeftButton, modifiers));
  act(mouse_event(target, QEvent::MouseButtonRelease, Qt::LeftButton, modifiers));
}

void Journey::double_click(QWidget& widget, QPoint position) {
  // Taken before the first click, which may delete the widget; after it only the target may be
  // used. The second press arrives as the double-click event, so the order is press, release,
  // double-click, release.
  const MouseTarget target = mouse_target(widget, position);
  click(widget, position);
  act(mouse_event(target, QEvent::MouseButtonDblClick, Qt::LeftButton, {}));
  act(mouse_event(target, QEvent::MouseButtonRelease, Qt::LeftButton, {}));
}

void Journey::right_click(QWidget& widget, QPoint position) {
  check_reachable(widget);
  const MouseTarget target = mouse_target(widget, position);
  act(mouse_event(target, QEvent::MouseButtonPress, Qt::RightButton, {}));
  // The press itself may have opened a menu already, and a context menu event would then ask for
  // another.
  if (QApplication::activePopupWidget()) return;
  // Qt derives this event from a press that comes in through the window system. The press above
  // goes straight to the widget, so the event has to be sent by hand.
  act([target] {
    if (!target.surface) return;
    QContextMenuEvent event(QContextMenuEvent::Mouse, target.position, target.surface->mapToGlobal(target.position));
    QApplication::sendEvent(target.surface, &event);
  });
  if (!QApplication::activePopupWidget()) act(mouse_event(target, QEvent::MouseButtonRelease, Qt::RightButton, {}));
}

void Journey::drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
  check_reachable(widget);
  const MouseTarget start = mouse_target(widget, from);
  const MouseTarget end = mouse_target(widget, to);
  // From (10, 10) to (50, 30) the moves go to (30, 20) and then to the end, so the widget sees
  // motion on the way. All events go to the surface where the drag began, even if the end lies
  // outside it.
  const MouseTarget halfway{start.surface, (start.position + end.position) / 2};
  act(mouse_event(start, QEvent::MouseButtonPress, Qt::LeftButton, modifiers));
  act(mouse_event(halfway, QEvent::MouseMove, Qt::LeftButton, modifiers));
  act(mouse_event(end, QEvent::MouseMove, Qt::LeftButton, modifiers));
  act(mouse_event(end, QEvent::MouseButtonRelease, Qt::LeftButton, modifiers));
}

void Journey::press_key(QKeyCombination key, const QString& text) {
  for (const QTest::KeyAction stroke : {QTest::Press, QTest::Release}) {
    // Checked and looked up anew for each stroke: the press may have ended the application or
    // moved the focus.
    if (!running()) return;
    QWidget* receiver = &key_receiver();
    // A release is not for the window that the press has opened.
    if (stroke == QTest::Release && QApplication::activePopupWidget()) return;
    act([=] {
      QTest::simulateEvent(receiver, stroke == QTest::Press, key.key(), key.keyboardModifiers(), text, false);
    });
  }
}

void Journey::press(std::string_view key) {
  // In Qt "Enter" is the key of the number pad, for which text_of_key() has no text; the main key
  // is "Return". Only the first combination of a sequence is used.
  const QKeyCombination combination = QKeySequence(utf8_to_qt(key == "Enter" ? "Return" : key))[0];
  if (combination.key() == Qt::Key_unknown) throw ImpossibleGesture("no key is called " + std::string(key));
  press_key(combination, text_of_key(combination));
}

void Journey::type(std::string_view text) {
  // Goes by code points, so that a character which takes two UTF-16 units is committed whole.
  for (const char32_t code : utf8_to_qt(text).toUcs4()) {
    // Asked before each character, because an earlier one may have brought up a box.
    if (!box_text().empty()) throw ImpossibleGesture("typing into the message box " + box_text());
    const QString character = QString::fromUcs4(&code, 1);
    if (code == '\n' || code == '\t') {
      press(code == '\n' ? "Return" : "Tab");
    } else if (code <= '~') {
      // The key code is that of the upper-case character, without Shift; only the text tells "a"
      // from "A".
      press_key(Qt::Key(character.toUpper().front().unicode()), character);
    } else {
      act([receiver = &key_receiver(), character] {
        QInputMethodEvent event;
        event.setCommitString(character);
        QApplication::sendEvent(receiver, &event);
      });
    }
  }
}

void Journey::fill(std::string_view name, std::string_view text) {
  QWidget& box = find_widget(name);
  check_reachable(box);
  act([&box] {
    box.setFocus();
    // A compound widget such as a spin box keeps its text in an inner line edit. selectAll is
    // called by name because QWidget itself has no such method.
    auto* line = box.findChild<QLineEdit*>();
    QMetaObject::invokeMethod(line ? line : &box, "selectAll");
  });
  // Typing nothing would leave the selected text standing.
  if (text.empty()) press("Backspace");
  type(text);
}

void Journey::answer(std::string_view part, Answer answer) {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box) throw ImpossibleGesture("no message box is open; expected " + std::string(part));
  // Part of the text is enough, and an empty part fits every box.
  if (!box->text().contains(utf8_to_qt(part))) {
    throw ImpossibleGesture("expected " + std::string(part) + ", but the box says " + box_text());
  }
  QAbstractButton* button = box->button(button_of(answer));
  if (!button) throw ImpossibleGesture("no such button in the box " + box_text());
  act([button] { button->click(); });
}

void Journey::choose_files(const std::vector<Path>& paths) {
  // Held as a QDialog because accept() is public there but protected in QFileDialog.
  const QPointer<QDialog> dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
  if (!dialog) throw ImpossibleGesture("no file dialog is open " + box_text());
  QStringList names;
  for (const Path& path : paths) names << path_to_qt(path);
  // Several paths are typed as "a" "b", each in quotes, which is how the dialog takes more than
  // one name; a single path goes in bare. fileNameEdit is the name box of Qt's own dialog, so a
  // native one would not do.
  act([dialog, typed = names.size() == 1 ? names.front() : "\"" + names.join("\" \"") + "\""] {
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
    dialog->accept();
  });
}

}  // namespace quarn
