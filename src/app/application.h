// The windowed program, from its start-up to its shutdown.
#pragma once

#include <QObject>
#include <deque>
#include <optional>

#include "app/headless/runtime.h"
#include "app/main_window.h"
#include "ui/core/shell.h"
#include "ui/widgets/guard.h"
#include "ui/widgets/qt_host.h"

namespace quarn {

// Opening handed-over files and exiting are put off until the main event loop has nothing else to do, so that neither
// happens in the middle of a dialog or a run.
class Application : public QObject {
 public:
  // on_end is called after the shutdown. files and host must outlive the application.
  Application(FileSystem& files, QtHost& host, Folders folders, Action on_end);
  ~Application() override;

  // Restores the settings and shows the main window. file is opened once the event loop runs, unless it is empty.
  void start(const Path& file);
  // Takes over from a second start, whose file may be empty.
  void hand_over(const Path& file);

  Shell& shell() { return shell_; }

 private:
  enum class Ending { Exit, AtOnce };

  void show_screen_log();
  void prepare_elements();
  void prepare_tasks();
  void watch_for_exit();

  void request_end(Ending ending) { requested_end_ = ending; }
  bool has_work() const;
  void do_work();
  // Closes the documents and saves the settings; false when a document has refused.
  bool quitfile();
  void end(Ending ending);
  // The shutdown's clean-up of the program folder (程序结束退出).
  void clean_up_folders(Ending ending);

  QtHost& host_;
  Action on_end_;
  Runtime runtime_;
  MainWindow window_;
  // Declared after the shell, so that the windows are destroyed before what they refer to.
  Shell shell_;
  WindowList windows_;
  std::optional<GlobalErrorHandler> doerrorquit_;
  std::deque<Path> pending_files_;
  std::optional<Ending> requested_end_;
  bool working_ = false;
};

}  // namespace quarn
