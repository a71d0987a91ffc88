// A user who does anything at all: random menu bars, clicks, keys and answers, over open editors, queries and scripts.
// QUARN_WALK_SEED and QUARN_WALK_STEPS choose another walk, and QUARN_WALK_TRACE prints each step before it is taken.
#include <unistd.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <random>

#include "support/files/faulty_file_system.h"
#include "support/journey/editor_journey.h"
#include "support/journey/journey_state.h"
#include "ui/core/open_dispatch.h"
#include "ui/widgets/guard.h"

namespace quarn {
namespace {

// Counts for one step, not for the whole walk: step sets the alarm anew, and a step that outlasts
// it ends the process by SIGALRM.
constexpr unsigned kSecondsUntilHung = 120;
// A soft limit: with more documents than this, step closes the front one with a chance of 30
// percent instead of 1, so their number can pass it for a while.
constexpr std::size_t kMostDocuments = 6;

// Return stands here twice to be drawn twice as often as another key.
const std::vector<std::string> kKeys{
    "Up",       "Down",        "Left",     "Right",     "Return", "Return", "Tab",        "Home",        "End",
    "PgUp",     "PgDown",      "Del",      "Backspace", "Esc",    "Space",  "Shift+Down", "Shift+Right", "Ctrl+Home",
    "Ctrl+End", "Ctrl+Return", "Ctrl+Tab", "F2",        "F3",     "F4",     "F5"};
// Whole expressions stand beside broken pieces such as an open bracket and a division by zero, so
// that input boxes also meet text they must refuse.
const std::vector<std::string> kWords{
    "1",    "2",         "12.5",        "-3",        "2024.02.29", "张三",  "zs",          "工资",       "姓名",
    "部门", "工资>1000", "工资=工资+1", "新=工资*2", "<<a>>",      "<<b>>", "<<a>>*<<b>>", "<<b>>.奖金", "(",
    ")",    ",",         ".",           "\"",        "[字段.",     "<<",    "out.dbf",     "out.txt",    "1/0"};
// SetUp writes the first five; the names with new do not exist when the walk starts.
const std::vector<std::string> kFiles{"a.dbf", "b.dbf",   "c.ry",    "s.prg",   "q.inq",
                                      "new",   "new.dbf", "new.txt", "new.xls", ""};

// Only an unset variable gives usual; stoul throws on text that does not begin with a number.
unsigned from_environment(const char* name, unsigned usual) {
  const char* value = std::getenv(name);
  return value ? std::stoul(value) : usual;
}

// Takes one random action at a time, chosen by what is in front: a popup, a modal dialog or a
// document. All draws come from random_, so the same seed gives the same sequence of numbers, and
// errors collects what reaches the global handler.
class SlowRandomWalk : public EditorJourney {
 protected:
  void SetUp() override {
    // Starting the spreadsheet program would take most of the time.
    setenv("PATH", "", 1);
    EditorJourney::SetUp();
    dynamic_cast<FaultyFileSystem&>(context().files).confine_to(data_folder.parent());
    use_element_fields();
    const Table staff = make_table("姓名 C(8), 编号 C(6), 部门 C(6), 工资 N(8,2), 合计 N(9,2), 入职 D, 在职 L, 备注 M",
                                   {"张三|000001|一|1200||2020.01.31|T|甲", "李四|000002|二|900", "*王五|000003|二|5",
                                    "赵六|000004|一|3000", "张三|000005"});
    store("a.dbf", staff, {.efx = {formula(FormulaTrigger::CurrentRecord, "合计=工资*2")}});
    // Shares the field 编号 with a.dbf but lists its values in another order, which gives the joined
    // sets in kWords something to match.
    store("b.dbf", make_table("编号 C(6), 奖金 N(6)", {"000002|50", "000001|70"}));
    store("c.ry", staff);
    write_data_file("s.prg", "x=1\r\n? x\r\n");
    watch_for_errors();
  }
  // Cancels the pending alarm, which would otherwise end the process during a later test.
  void TearDown() override { alarm(0); }

  // The popup is asked for before the modal dialog because a popup takes the input first. The
  // chances below apply one after the other: 3 percent open a file, 8 percent of the remaining 97
  // open a menu, and with few documents about 88 percent of the steps end in use_window.
  void step() {
    alarm(kSecondsUntilHung);
    if (!running()) return begin_again();
    if (QWidget* popup = QApplication::activePopupWidget()) return use_popup(*popup);
    QWidget* modal = QApplication::activeModalWidget();
    if (modal) return use_dialog(*modal);
    if (chance(3)) return open_a_file();
    if (chance(8)) return open_a_menu();
    if (chance(shell().windows.documents().size() > kMostDocuments ? 30 : 1)) return close_front();
    use_window(front());
  }

  std::vector<std::string> errors;

 private:
  // The remainder runs from 0 to 99, so 0 never holds and 100 always does.
  bool chance(unsigned percent) { return random_() % 100 < percent; }
  template <typename List>
  auto any_of(const List& list) {
    // The list must not be empty, since the remainder by a size of zero is undefined; callers that
    // filter a list check it first. The result is a copy.
    return list[random_() % list.size()];
  }
  QPoint any_point(const QWidget& widget) {
    // A widget without width or height counts as one pixel, which avoids a remainder by zero.
    return {static_cast<int>(random_() % std::max(widget.width(), 1)),
            static_cast<int>(random_() % std::max(widget.height(), 1))};
  }
  void trace(const QString& what) const {
    if (std::getenv("QUARN_WALK_TRACE")) fprintf(stderr, "%s\n", qPrintable(what.left(150)));
  }

  // The newest handler holds, so this follows every start.
  void watch_for_errors() {
    handler_.emplace([this](const std::string& text) { errors.push_back(to_utf8(text)); });
  }
  void begin_again() {
    trace("start");
    start();
    watch_for_errors();
  }

  void open_a_file() {
    const Path file = data_folder / any_of(kFiles);
    trace("open " + utf8_to_qt(file.name()));
    // The action holds its own copy of file, because act can return while the action still waits
    // in a dialog, and the local variable is gone by then.
    act([&, file] { guarded([&] { openafile(shell(), file.text()); }); });
  }

  void open_a_menu() {
    QMenuBar* bar = static_cast<QMainWindow&>(shell().main_window).menuBar();
    QAction* pad = any_of(bar->actions());
    trace("menu " + pad->text());
    if (pad->isEnabled()) act([bar, pad] { bar->setActiveAction(pad); });
  }

  void close_front() {
    trace("close " + front().windowTitle());
    act([window = &front()] { window->close(); });
  }

  void use_popup(QWidget& popup) {
    auto* menu = qobject_cast<QMenu*>(&popup);
    if (!menu) return press(any_of(std::array{"Down", "Down", "Return", "Esc"}));
    QList<QAction*> bars = menu->actions();
    bars.removeIf([](const QAction* bar) { return !bar->isEnabled() || !bar->isVisible() || bar->isSeparator(); });
    // A menu without a usable entry has to be closed, or the following steps would find the same
    // popup again.
    if (bars.isEmpty() || chance(5)) return act([menu] { menu->close(); });
    QAction* bar = any_of(bars);
    trace("bar " + bar->text());
    act([menu, bar] { menu->setActiveAction(bar); });
    if (!bar->menu()) press("Return");
  }

  void use_dialog(QWidget& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      QAbstractButton* button = any_of(box->buttons());
      trace("answer " + button->text() + " to " + box->text());
      return act([button] { button->click(); });
    }
    // A file dialog gets a name seven times in ten and is closed otherwise; the standard dialogs
    // never reach use_window.
    if (qobject_cast<QFileDialog*>(&dialog) && chance(70)) return choose_file(data_folder / any_of(kFiles));
    const bool standard = qobject_cast<QFileDialog*>(&dialog) || qobject_cast<QPrintDialog*>(&dialog) ||
                          qobject_cast<QColorDialog*>(&dialog);
    if (standard || chance(6)) return close_front();
    use_window(dialog);
  }

  void use_window(QWidget& window) {
    if (chance(50)) return use_keyboard();
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    // Leaves what a user could work with: containers, recognised by their layout, and labels drop
    // out. The comparison uses window.window() because a document inside the main window is not a
    // top-level window itself.
    controls.removeIf([&](const QWidget* control) {
      return !control->isVisible() || !control->isEnabled() || control->window() != window.window() ||
             control->layout() || qobject_cast<const QLabel*>(control);
    });
    if (!controls.isEmpty()) use_mouse(*any_of(controls));
  }

  void use_keyboard() {
    if (chance(40)) {
      const std::string word = any_of(kWords);
      trace("type " + utf8_to_qt(word));
      return type(word);
    }
    const std::string key =
        chance(30) ? "Ctrl+" + std::string(1, static_cast<char>('A' + random_() % 26)) : any_of(kKeys);
    trace("press " + utf8_to_qt(key));
    press(key);
  }

  // Seven times in ten the height is taken modulo 160, so that 350 becomes 30; modulo 10000 leaves
  // ordinary heights as they are.
  void use_mouse(QWidget& control) {
    // The records of a grid are near its top.
    const QPoint point(any_point(control).x(), any_point(control).y() % (chance(70) ? 160 : 10000));
    // Of the ten values, 0 to 2 click right, 3 double-clicks, 4 drags, 5 clicks with Shift and 6
    // to 9 click plainly.
    const unsigned gesture = random_() % 10;
    trace(QString("mouse %1 on %2 %3 at %4,%5 in %6")
              .arg(gesture)
              .arg(control.metaObject()->className(), control.objectName())
              .arg(point.x())
              .arg(point.y())
              .arg(front().objectName()));
    if (gesture < 3) return right_click(control, point);
    if (gesture == 3) return double_click(control, point);
    if (gesture == 4) return drag(control, point, any_point(control));
    click(control, point, gesture == 5 ? Qt::ShiftModifier : Qt::NoModifier);
  }

  std::mt19937 random_{from_environment("QUARN_WALK_SEED", 1)};
  std::optional<GlobalErrorHandler> handler_;
};

TEST_F(SlowRandomWalk, NeitherCrashesNorHangsNorReachesTheGlobalErrorHandler) {
  const unsigned steps = from_environment("QUARN_WALK_STEPS", 2000);
  for (unsigned taken = 0; taken < steps; ++taken) {
    try {
      step();
    } catch (const ImpossibleGesture&) {
      // Such as the rest of a word whose first letter has brought up a message.
    }
    // Checked after each step, also after one cut short by an impossible gesture, so that the
    // number names the step that caused the error.
    ASSERT_THAT(errors, testing::IsEmpty()) << "at step " << taken;
  }
}

}  // namespace
}  // namespace quarn
