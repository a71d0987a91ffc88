// The screen log as the user sees it: the read-only text that fills the main window behind all documents.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <string_view>

#include "core/selection_sum.h"
#include "ui/core/shell.h"
#include "ui/widgets/menus.h"

namespace quarn {

class TextBox;

class ScreenLogWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCapacity = 65536;  // characters

  // Takes its colour and font size from the settings.
  explicit ScreenLogWindow(Shell& shell);

  // The text is in the box by the next turn of the event loop. Older text is cut from the front, unless the user has a
  // selection.
  void append(std::string_view text);
  // Shows jbxx_backcolor and jbxx_backfontsize again.
  void apply_settings();
  TextBox* box() const { return box_; }

 private:
  void show_pending();
  void cut_front(int characters);
  void sum_selection(SelectionSum::Mode mode, QPoint tip_position);
  MenuEntries popup_entries();

  Shell& shell_;
  TextBox* box_;
  SelectionSum sum_;
  QString pending_;  // appended, but not yet in the box
  QElapsedTimer since_repaint_;
};

}  // namespace quarn
