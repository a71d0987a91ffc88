// The main window: a menu bar over the area in which the screen log lies and the other windows float.
#pragma once

#include <QMainWindow>
#include <QMdiArea>

#include "core/settings/settings.h"

namespace quarn {

class MainWindow : public QMainWindow {
 public:
  MainWindow();

  QMdiArea& area() { return *area_; }

  // Shows the window where it was at the last exit, with the caption of the data folder.
  void open(const Context& context);
  // Notes the place of a normal window, or that it is maximised.
  void store_placement(WindowPlacement& placement) const;
  // Out of being minimised, and above the other programs' windows.
  void bring_to_front();

  // These make room for another program's window beside or below it.
  void become_right_strip();
  void become_top_strip();

 private:
  // The inside of the window when its frame fills the screen.
  QRect largest_geometry() const;

  QMdiArea* area_;
};

}  // namespace quarn
