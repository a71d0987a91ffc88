// What the shell needs of a window that shows a document.
#pragma once

#include <QWidget>
#include <string>

#include "platform/files/path.h"

namespace quarn {

// In the order in which they are closed at exit.
enum class DocumentKind { Table, Script, Query, Definitions };

// Its caption is its windowTitle(). It closes by close(), and is deleted soon afterwards.
class DocumentWindow : public QWidget {
  Q_OBJECT

 public:
  virtual DocumentKind kind() const = 0;
  // The file that the window is bound to; empty while there is none.
  virtual Path file() const = 0;
  virtual bool fileisreadonly() const = 0;
  // False while input that was refused keeps the document from being saved and the program from ending.
  virtual bool dbfcanbesaved() const { return true; }
  // What the window list shows; by default the beginning of the caption.
  virtual std::string list_prompt() const;
  // The description that 活动窗口属性 shows.
  virtual std::string watchwindowproperty() = 0;

  // The menu's 保存, never called on a read-only document, and its 导出另存.
  virtual void savefile() = 0;
  virtual void savetoanotherfile() = 0;
  // The menu's 背景底色 and 当前窗口内字型大小, which reach table and script editors only.
  virtual void choose_background() {}
  virtual void choose_font_size() {}

  // Asks what has to be asked before closing; false keeps the window open.
  virtual bool confirm_close() = 0;
  // Called once the window has left the shell's lists. It lets go of its file here, not in its destructor, since the
  // file may be opened again before that runs.
  virtual void closed() {}

 protected:
  void closeEvent(QCloseEvent* event) final;
};

}  // namespace quarn
