/*
 * Each rule reads the shell's windows or settings and changes nothing, so it can be asked at will.
 * The larger rules are built from the smaller ones, and menu actions that use the current window
 * without a null test depend on their rule implying has_current.
 */
#include "app/menu_rules.h"

#include "core/settings/settings.h"

namespace quarn::menu_rules {
namespace {

// has_current comes first because curef() may be null.
bool current_is(const Shell& shell, DocumentKind kind) {
  return has_current(shell) && shell.windows.curef()->kind() == kind;
}

// Without the first test, no current document and no active window would compare as equal nulls
// and give true.
bool current_is_active(const Shell& shell) {
  return has_current(shell) && shell.windows.curef() == shell.windows.active_window();
}

bool has_element_fields(const Shell& shell) {
  return !shell.context.settings.jbxx_recordname.empty() && !shell.context.settings.jbxx_key.empty();
}

}  // namespace

bool always(const Shell&) { return true; }

bool outside_definitions(const Shell& shell) { return shell.windows.documents(DocumentKind::Definitions).empty(); }

// Counts documents of every kind, the definitions manager included.
bool no_document_open(const Shell& shell) { return shell.windows.documents().empty(); }

bool has_current(const Shell& shell) { return shell.windows.curef() != nullptr; }

bool table_is_current(const Shell& shell) { return current_is(shell, DocumentKind::Table); }

bool document_in_front(const Shell& shell) {
  return current_is_active(shell) && !current_is(shell, DocumentKind::Definitions);
}

// A read-only script takes typing, so its save says why it does not reach the file.
bool can_save(const Shell& shell) {
  // A read-only table gives false and a read-only script true, provided that can_save_as holds for
  // both.
  return can_save_as(shell) && (!shell.windows.curef()->fileisreadonly() || current_is(shell, DocumentKind::Script));
}

bool can_save_as(const Shell& shell) { return current_is_active(shell) && shell.windows.curef()->dbfcanbesaved(); }

// With no current document exit is open. Otherwise that document must be in front, must not be the
// definitions manager, and must be savable, so a tool window in front also disables the bar.
bool can_exit(const Shell& shell) { return !has_current(shell) || (document_in_front(shell) && can_save_as(shell)); }

bool can_choose_font_size(const Shell& shell) {
  return !has_current(shell) || table_is_current(shell) || current_is(shell, DocumentKind::Script);
}

// Without a data folder the program folder keeps the definitions file, as it keeps the other settings.
bool can_edit_definitions(const Shell& shell) { return no_document_open(shell); }

// Disabled while the import window exists, so the menu does not ask for a second one.
bool can_import(const Shell& shell) { return shell.windows.tool(Tool::WorksheetImport) == nullptr; }

bool can_make_element_table(const Shell& shell) { return has_data_folder(shell) && has_element_fields(shell); }

// Needs the element word as well as the fields, but unlike can_make_element_table no data folder.
bool can_add_elements(const Shell& shell) {
  return has_element_fields(shell) && !shell.context.settings.jbxx_basiccaption.empty();
}

// Looks only at the setting, not at whether the folder exists on disk.
bool has_data_folder(const Shell& shell) { return !shell.context.settings.jbxx_dir.empty(); }

bool has_templates(const Shell& shell) { return !shell.context.settings.jbxx_dbftpl.empty(); }

bool has_run_log(const Shell& shell) { return !shell.context.settings.jb_workrecorddir.empty(); }

}  // namespace quarn::menu_rules
