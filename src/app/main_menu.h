// The main menu: its bars, their keys, and when each is enabled.
#pragma once

#include "app/main_window.h"
#include "ui/core/shell.h"
#include "ui/widgets/guard.h"

namespace quarn {

// The two ways in which the menu ends the program.
struct EndActions {
  Action exit;         // asks the windows, and saves the settings
  Action end_at_once;  // after the system settings have changed
};

// Builds the menu bar. Its captions hold the element word, which cannot change while the program runs.
void quarnmainmenu(Shell& shell, MainWindow& window, const EndActions& end);

}  // namespace quarn
