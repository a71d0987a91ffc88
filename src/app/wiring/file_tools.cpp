// Backup and restore, the file search, the favourites and the table templates.

#include "app/wiring/wiring.h"
#include "editor/files/new_tables.h"
#include "ui/editor/table_editors.h"
#include "ui/toolbox/backup_window.h"
#include "ui/toolbox/favourites_window.h"
#include "ui/toolbox/file_search_window.h"
#include "ui/toolbox/restore_window.h"
#include "ui/toolbox/template_chooser.h"

namespace quarn {
namespace {

// Does nothing when no template is chosen.
void open_table_from_template(Shell& shell) {
  // The answer counts from 1, which leaves 0 free to mean that there was no choice.
  const std::size_t position = selecttpldbf(shell);
  if (position == 0) return;
  // Position 1 is entry 0 of the list. The entry is copied, so nothing that follows depends on the
  // list staying as it is.
  const TableTemplate model = shell.context.settings.jbxx_dbftpl[position - 1];
  TableEditors::of(shell).open(new_table_from_template(shell.context, model));
}

}  // namespace

// The handlers hold the shell by reference and run long after this function has returned, so the
// shell must still exist then.
void wire_file_tools(Shell& shell) {
  shell.commands.bind(Command::Backup, [&shell] { backupcompress(shell); });
  shell.commands.bind(Command::Restore, [&shell] { restorebkffile(shell); });
  shell.commands.bind(Command::SearchFiles, [&shell] { lookupdbffile(shell); });
  shell.commands.bind(Command::EditFavourites, [&shell] { configdirfreq(shell); });
  shell.commands.bind(Command::NewTableFromTemplate, [&shell] { open_table_from_template(shell); });
}

}  // namespace quarn
