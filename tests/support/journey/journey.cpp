// Starting and ending the application, and looking at it.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>

#include "app/qt_setup.h"
#include "support/journey/journey_state.h"

namespace quarn {
namespace {

constexpr int kDeepestNesting = 50;

void write_settings(FileSystem& files, Host& host, const Folders& folders, const Settings& settings) {
  // This Core lives only for the saving and is gone before start() makes the Application on the
  // same files.
  Core core(files, host, folders);
  core.context().settings = settings;
  savepointermem(core.context());
}

// Offscreen there is no window manager to pass the focus on when the active window closes.
QWidget* window_to_activate(QWidget* main_window) {
  // Gives null when nothing needs activating. An open popup is left alone, and a modal dialog goes
  // before the main window, which it blocks.
  if (QApplication::activePopupWidget()) return nullptr;
  QWidget* active = QApplication::activeWindow();
  if (QWidget* modal = QApplication::activeModalWidget()) return modal == active ? nullptr : modal;
  return active && active->isVisible() ? nullptr : main_window;
}

QWidget* visible_widget(QWidget& root, std::string_view name) {
  // Object names are tried over the whole tree before any caption, so a button's caption cannot
  // hide a widget of that name. findChildren leaves out the root, hence the prepend.
  QWidgetList widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  widgets.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
  for (QWidget* widget : widgets) {
    if (widget->objectName() == utf8_to_qt(name)) return widget;
  }
  for (QWidget* widget : widgets) {
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button && shown_caption(button->text()) == name) return widget;
  }
  return nullptr;
}

QWidget* visible_widget_anywhere(std::string_view name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (QWidget* found = visible_widget(*window, name)) return found;
  }
  return nullptr;
}

// Qt keeps the file dialog's state in the user's configuration folder, and its own screen is too small for the menu.
class OffscreenApplication final : public QObject {
 public:
  OffscreenApplication(int& argc, char** argv) {
    QFile screens(folder_.filePath("screens.json"));
    screens.open(QIODevice::WriteOnly);
    screens.write(R"({"screens": [{"name": "main", "width": 1366, "height": 768, "logicalDpi": 96}]})");
    screens.close();
    // The variables must be set before the QApplication is made, since Qt reads them while it
    // starts up.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
    // Has Qt use its own event dispatcher instead of GLib's; ApplicationLoop relies on the
    // dispatcher's aboutToBlock signal.
    qputenv("QT_NO_GLIB", "1");
    qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", folder_.path().toUtf8());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
      if (!text.startsWith("This plugin does not support")) fprintf(stderr, "%s\n", qPrintable(text));
    });
    set_up_qt(qt_.emplace(argc, argv));
  }

 private:
  // Declared before qt_, so the folder outlasts the application that uses it.
  QTemporaryDir folder_;
  std::optional<QApplication> qt_;
};

}  // namespace

std::unique_ptr<QObject> make_offscreen_application(int& argc, char** argv) {
  return std::make_unique<OffscreenApplication>(argc, argv);
}

// "&Open" becomes "Open", and "Save && close" becomes "Save & close".
std::string shown_caption(QString caption) { return caption.replace(QRegularExpression("&(.)"), "\\1").toStdString(); }

Journey::State::State() {
  for (const Path& folder : {folders.program, folders.desktop, folders.documents, root / "data"}) {
    root.files().create_folders(folder);
  }
  disk = make_disk_file_system(folders.program);
  // Refers to *disk without owning it, so disk has to outlive it.
  files = std::make_unique<FaultyFileSystem>(*disk);
}

Journey::Journey()
    : state_(std::make_unique<State>()), program_folder(state_->folders.program), data_folder(state_->root / "data") {
  initial_settings.jbxx_dir = data_folder;
}

Journey::~Journey() { abandon(); }

void Journey::start(const Path& file) {
  if (running()) throw ImpossibleGesture("the application is running already");
  // An application that has ended by itself still exists as an object, and is destroyed here
  // before the next one is made.
  abandon();
  State& state = *state_;
  // Only the first start writes the initial settings; later ones find what the application itself
  // has saved. A test that empties jbxx_dir beforehand starts without them.
  if (!std::exchange(state.started_before, true) && !initial_settings.jbxx_dir.empty()) {
    write_settings(*state.files, state.host, state.folders, initial_settings);
  }
  state.application =
      std::make_unique<Application>(*state.files, state.host, state.folders, [&state] { state.running = false; });
  state.running = true;
  act([&state, file] { state.application->start(file); });
}

void Journey::restart() {
  // If the window refuses to close, running() stays true and start() throws.
  act([this] { shell().main_window.close(); });
  start();
}

void Journey::abandon() {
  ApplicationLoop& loop = state_->loop;
  // Each round cancels one popup or dialog, the popup first as it lies on top: a menu opened over
  // a dialog takes two rounds. The limit stops a dialog that reopens itself from holding the test
  // forever.
  for (int attempt = 0; loop.nested() && attempt < kDeepestNesting; ++attempt) {
    loop.run([] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
      } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->done(QDialog::Rejected);
      }
    });
  }
  // Going on would destroy the application while one of its dialogs is still executing.
  if (loop.nested()) qFatal("a dialog comes back however often it is cancelled");
  // Destroyed from within the loop, on the stack where the application ran.
  loop.run([this] { state_->application.reset(); });
  state_->running = false;
}

bool Journey::running() const { return state_->running; }

Shell& Journey::shell() {
  if (!state_->application) throw ImpossibleGesture("the application has not been started");
  return state_->application->shell();
}

void Journey::hand_over(const Path& file) {
  act([this, file] { state_->application->hand_over(file); });
}

void Journey::act(const std::function<void()>& action) {
  state_->loop.run(action);
  // The main window is offered only while the application runs, because shell() throws without
  // one.
  QWidget* window = window_to_activate(running() ? &shell().main_window : nullptr);
  // A round of its own, so that the focus events are handled before the next gesture.
  if (window) state_->loop.run([window] { window->activateWindow(); });
}

QWidget& Journey::front() {
  QWidget& main_window = shell().main_window;
  // A modal dialog takes the input whatever else is active. The main window comes last, after any
  // other active window and the shell's own active window.
  if (QWidget* modal = QApplication::activeModalWidget()) return *modal;
  if (QWidget* active = QApplication::activeWindow(); active && active != &main_window) return *active;
  QWidget* floating = shell().windows.active_window();
  return floating ? *floating : main_window;
}

bool Journey::is_open(std::string_view name) { return visible_widget_anywhere(name) != nullptr; }

QWidget& Journey::find_widget(std::string_view name) {
  // Searching in front first makes "OK" mean the button of the top dialog, and not one in a window
  // beneath.
  QWidget* found = visible_widget(front(), name);
  if (!found) found = visible_widget_anywhere(name);
  if (found) return *found;
  throw ImpossibleGesture("nothing visible is called " + std::string(name) + "; in front is " +
                          front().windowTitle().toStdString() + " " + box_text());
}

std::string Journey::text_in(std::string_view name) {
  const QWidget& widget = find_widget(name);
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget)) return box->toPlainText().toStdString();
  if (const auto* list = qobject_cast<const QComboBox*>(&widget)) return list->currentText().toStdString();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return shown_caption(button->text());
  // Serves widgets with a text property, such as labels and line edits; a widget without one gives
  // its window title.
  const QVariant text = widget.property("text");
  return (text.isValid() ? text.toString() : widget.windowTitle()).toStdString();
}

std::string Journey::box_text() {
  const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box ? box->text().toStdString() : "";
}

void Journey::screenshot(const std::string& file) {
  QWidget& main_window = shell().main_window;
  QPixmap picture = main_window.grab();
  QPainter painter(&picture);
  // The window system lists the newest first.
  const QWindowList windows = QGuiApplication::topLevelWindows();
  // Painted in reverse, oldest first, so that newer windows cover older ones as on the screen.
  for (const QWindow* window : QWindowList(windows.rbegin(), windows.rend())) {
    QWidget* widget = window->isVisible() ? QWidget::find(window->winId()) : nullptr;
    if (!widget || widget == &main_window) continue;
    // Screen positions become positions in the picture: with the main window at (100, 50), a
    // dialog at (300, 200) is drawn at (200, 150).
    const QRect place(widget->geometry().topLeft() - main_window.geometry().topLeft(), widget->size());
    painter.drawPixmap(place, widget->grab());
    painter.drawRect(place);
  }
  // The painter must let go of the picture before it is saved.
  painter.end();
  if (!picture.save(utf8_to_qt(file), "PNG")) throw ImpossibleGesture("cannot write " + file);
}

const std::string& Journey::log() const { return state_->host.log; }

const std::vector<Path>& Journey::opened_with_desktop() const { return state_->host.opened; }

void Journey::set_clock(DateTime time) { state_->host.clock = time; }

Path Journey::write_data_file(std::string_view name, std::string_view bytes) {
  // Writes straight to the disk, so it takes no count from an armed fault.
  return state_->root.write("data/" + std::string(name), bytes);
}

}  // namespace quarn
