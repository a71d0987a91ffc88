// The conditions under which bars of the main menu are enabled.
#pragma once

#include "ui/core/shell.h"

namespace quarn {

using ShellRule = bool (*)(const Shell&);

namespace menu_rules {

bool always(const Shell& shell);
// The definitions manager is not open.
bool outside_definitions(const Shell& shell);
bool no_document_open(const Shell& shell);
bool has_current(const Shell& shell);
bool table_is_current(const Shell& shell);
// A table, script or query is current, and no tool is in front of it.
bool document_in_front(const Shell& shell);
bool can_save(const Shell& shell);
bool can_save_as(const Shell& shell);
bool can_exit(const Shell& shell);
bool can_choose_font_size(const Shell& shell);
bool can_edit_definitions(const Shell& shell);
bool can_import(const Shell& shell);
bool can_make_element_table(const Shell& shell);
bool can_add_elements(const Shell& shell);
bool has_data_folder(const Shell& shell);
bool has_templates(const Shell& shell);
bool has_run_log(const Shell& shell);

}  // namespace menu_rules
}  // namespace quarn
