/*
 * Starts the windowed program step by step, then opens files and ends the program from one place,
 * do_work. hand_over and request_end merely note what is wanted; when the event dispatcher is
 * about to wait, do_work is scheduled and handles one file or the ending. An ordinary exit must
 * pass quitfile, where a document can refuse, whereas an ending at once goes straight to end. A
 * logout of the desktop bypasses this queue and calls quitfile itself.
 */
#include "app/application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QThread>
#include <algorithm>

#include "app/main_menu.h"
#include "app/wiring/wiring.h"
#include "core/name_code_table.h"
#include "core/screen_log.h"
#include "core/settings/settings_files.h"
#include "core/settings/tasks.h"
#include "core/temporary_files.h"
#include "platform/text/chars.h"
#include "ui/core/open_dispatch.h"
#include "ui/core/screen_log_window.h"

namespace quarn {

// Members are constructed in the order of their declaration, so windows_ does not exist yet when
// shell_ is set up. shell_ may refer to it here but not use it.
Application::Application(FileSystem& files, QtHost& host, Folders folders, Action on_end)
    : host_(host),
      on_end_(std::move(on_end)),
      runtime_(files, host, std::move(folders)),
      shell_{runtime_.context(), runtime_.engine(), windows_, window_},
      windows_(window_.area(), files) {}

Application::~Application() {
  // The host outlives the application, and its log view holds a bare pointer to the log window.
  host_.set_log_view({});
  // Left to window_, these dialogs would be destroyed after windows_ and shell_, which go first.
  qDeleteAll(window_.findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

void Application::start(const Path& file) {
  restore_settings(shell_.context);
  quarnmainmenu(
      shell_, window_,
      {.exit = [this] { request_end(Ending::Exit); }, .end_at_once = [this] { request_end(Ending::AtOnce); }});
  show_screen_log();
  window_.open(shell_.context);
  watch_for_exit();

  runtime_.load_data_folder();
  wire_subsystems(shell_);
  guarded([this] { prepare_elements(); });
  // A request already made is kept, so that an error cannot turn an ending at once into an
  // ordinary exit.
  doerrorquit_.emplace([this](const std::string& text) {
    host_.message(text, Icon::Stop);
    if (!requested_end_) request_end(Ending::Exit);
  });
  windows_.screen_log()->setFocus();
  guarded([this] { prepare_tasks(); });

  // Goes ahead of files handed over while the start was still running.
  if (!file.empty()) pending_files_.push_front(file);
  // The signal comes from inside the dispatcher, so the work is posted instead of done here.
  // do_work asks has_work again, since a dialog may have opened in between.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
    if (has_work()) run_later(this, [this] { do_work(); });
  });
}

void Application::hand_over(const Path& file) {
  window_.bring_to_front();
  // A file that is already waiting is not queued twice.
  if (!file.empty() && std::ranges::find(pending_files_, file) == pending_files_.end()) pending_files_.push_back(file);
}

void Application::show_screen_log() {
  auto log = std::make_unique<ScreenLogWindow>(shell_);
  // The pointer stays valid when the window's ownership moves to windows_ on the next line.
  host_.set_log_view([view = log.get()](std::string_view text) { view->append(text); });
  windows_.set_screen_log(std::move(log));
  screendisp(shell_.context, "您好，现在时间是"_gbk + host_.now().text() + kCrLf);
}

void Application::prepare_elements() {
  refresh_name_code_working_copy(shell_.context);
  Settings& settings = shell_.context.settings;
  if (settings.jbxx_autocreatekey && settings.jbxx_keynewvalue.empty()) {
    settings.jbxx_keynewvalue = shell_.services.checkjbxx_keymaxvalue();
  }
}

void Application::prepare_tasks() {
  Settings& settings = shell_.context.settings;
  // The flag is cleared before saving, so that the saved settings no longer ask for a sort. The
  // sort also has to precede the check below, which looks at the first task.
  if (std::exchange(settings.jb_taskchanged, false)) {
    jbtasksortrefresh(settings.jb_task);
    savepointermem(shell_.context);
  }
  if (first_task_is_due(settings.jb_task, host_.now().date())) shell_.commands.run(Command::TaskReminder);
}

void Application::watch_for_exit() {
  intercept_event(&window_, QEvent::Close, [this](QEvent& event) {
    // The window stays open until end hides it, because quitfile may still be refused.
    event.ignore();
    request_end(Ending::Exit);
    return true;
  });
  // The desktop is logging out, and does not wait for the event loop.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& desktop) {
    bool ready = false;
    // ready stays false unless quitfile succeeds; the logout is then cancelled.
    if (desktop.allowsInteraction()) guarded([&] { ready = !QApplication::activeModalWidget() && quitfile(); });
    if (ready) {
      end(Ending::Exit);
    } else {
      desktop.cancel();
    }
  });
}

bool Application::has_work() const {
  // The main event loop is level 1; a higher level means that a nested loop, such as a dialog's,
  // is running.
  const bool busy = working_ || QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget();
  // Once end has hidden the window, no further work is started.
  return !busy && window_.isVisible() && (requested_end_ || !pending_files_.empty());
}

void Application::do_work() {
  if (!has_work()) return;
  const QScopedValueRollback<bool> working(working_, true);
  if (!pending_files_.empty() && requested_end_ != Ending::AtOnce) {
    const Path file = pending_files_.front();
    // Removed before it is opened, so a file that fails is not tried again. Any others wait for
    // the next idle moment.
    pending_files_.pop_front();
    openafile(shell_, file.text(), {.use_desktop = false});
    return;
  }
  // Holds a value here: has_work was true, and either no file is waiting or the ending is AtOnce.
  const Ending ending = *requested_end_;
  bool ready = ending == Ending::AtOnce;
  if (!ready) guarded([&] { ready = quitfile(); });
  // Cleared last, so that an error while closing does not ask to exit again and again.
  requested_end_.reset();
  if (ready) end(ending);
}

bool Application::quitfile() {
  // Comes first, so that after a refusal the reminder is still open and nothing has been saved.
  if (!windows_.releaseallwindows()) return false;
  // It asks about an edit that is still pending.
  if (QWidget* reminder = windows_.tool(Tool::TaskReminder)) reminder->close();
  window_.store_placement(shell_.context.settings.jb_screenlwth);
  savepointermem(shell_.context);
  return true;
}

void Application::end(Ending ending) {
  // Guarded by itself, so that an error in cleaning up does not keep the program from ending.
  guarded([&] { clean_up_folders(ending); });
  window_.hide();
  on_end_();
}

void Application::clean_up_folders(Ending ending) {
  delete_temporary_files(shell_.context);
  // The system settings have done that already when they end the program.
  if (ending == Ending::Exit) retire_name_code_working_copy(shell_.context);
}

}  // namespace quarn
