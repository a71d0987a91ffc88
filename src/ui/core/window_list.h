// The windows that float inside the main window, and which document is the current one.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "ui/core/arrangement.h"
#include "ui/core/document_window.h"

class QMdiArea;
class QMdiSubWindow;

namespace quarn {

class FileSystem;

// Of each tool but Other at most one window is open.
enum class Tool { Calculator, TaskReminder, Notepad, WorksheetImport, Other };

class WindowList : public QObject {
  Q_OBJECT

 public:
  WindowList(QMdiArea& area, FileSystem& files);
  ~WindowList() override;

  // Shows a document at a random place, as large as its sizeHint() if that fits, and makes it current.
  template <typename Window>
  Window& add(std::unique_ptr<Window> window) {
    Window& added = *window;
    add_document(std::move(window));
    return added;
  }
  // Shows a document above all else, and returns when it has been closed. Ctrl+S saves it.
  void run_modal(std::unique_ptr<DocumentWindow> window);
  // Shows a modeless window that is no document. It may be a QDialog; it is deleted after it has closed.
  void add_tool(std::unique_ptr<QWidget> window, Tool tool = Tool::Other);
  // Moves a window of its own, such as a modal one, to a random place over the main window, where documents open.
  void place_at_random(QWidget& window) const;
  // Puts the screen log behind all windows, filling the main window.
  void set_screen_log(std::unique_ptr<QWidget> log);

  // The current document; null when there is none, or since the screen log took the focus. A tool does not change it.
  DocumentWindow* curef() const { return current_; }
  template <typename Window>
  Window* curef_as() const {
    return dynamic_cast<Window*>(current_);
  }
  // The document or tool in front; null when the screen log is.
  QWidget* active_window() const { return active_; }
  // In the order of opening.
  const std::vector<DocumentWindow*>& documents() const { return documents_; }
  std::vector<DocumentWindow*> documents(DocumentKind kind) const;
  // The document of that kind that is bound to the file, or null.
  DocumentWindow* checkopenfilewindow(DocumentKind kind, const Path& file) const;
  // Null when it is not open.
  QWidget* tool(Tool tool) const;
  QWidget* screen_log() const { return screen_log_; }
  // The frame around a document or tool, which is what is moved, resized and maximised; null for a modal one.
  static QMdiSubWindow* frame_of(const QWidget& window);

  // Restores a document or tool, and the main window, from being minimised, and brings it to the front.
  void show(QWidget& window);
  // Shows the document after the one that was current last.
  void changeintonextwindow();
  // The document that was current last, which the window menu marks.
  DocumentWindow* marked() const { return marked_; }
  // Puts the calculator, if it is open, out of the way.
  void minicomputepointer();
  void rearrangewindows(Arrangement arrangement);
  // Closes the calculator, then the documents kind by kind, the last opened first. False at the first that refuses.
  bool releaseallwindows();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct OpenTool {
    Tool tool;
    QWidget* window;
  };

  void add_document(std::unique_ptr<DocumentWindow> window);
  QMdiSubWindow& add_frame(std::unique_ptr<QWidget> window);
  void forget(QWidget& window);
  void follow_focus(QWidget* focused);
  void make_active(QWidget* window);
  void show_topmost();
  bool is_listed(const QWidget* window) const;
  void keep_reminder_at_right_edge();

  QMdiArea& area_;
  FileSystem& files_;
  std::vector<DocumentWindow*> documents_;
  std::vector<OpenTool> tools_;
  QWidget* active_ = nullptr;
  DocumentWindow* current_ = nullptr;
  DocumentWindow* marked_ = nullptr;
  QPointer<QWidget> screen_log_;
};

}  // namespace quarn
