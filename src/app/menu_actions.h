// The bars of the main menu that the shell carries out itself.
#pragma once

#include "ui/core/shell.h"

namespace quarn {

void show_window_properties(Shell& shell);
// Both apply to the current table or script editor, else to the screen log.
void choose_background(Shell& shell);
void choose_font_size(Shell& shell);
void edit_text_templates(Shell& shell);
// Asks for the run-log folder.
void configjb_workrecorddir(Shell& shell);
void show_help();
void show_about();

}  // namespace quarn
