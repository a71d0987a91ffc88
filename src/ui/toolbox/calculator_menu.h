// The right-click menu of the calculator's work area, which tidies pasted data.
#pragma once

#include "ui/core/shell.h"
#include "ui/widgets/text_box.h"

namespace quarn {

// What the menu needs of the window around the work area.
struct CalculatorActions {
  std::function<void(std::string_view text)> sum;
  Action replaceedittext;  // asks what to replace the selected text by
  Action toggle_help;
};

// The entries as they apply to the work area now.
MenuEntries data_tidying_menu(Shell& shell, TextBox& area, const CalculatorActions& actions);

}  // namespace quarn
