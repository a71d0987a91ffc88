/*
 * Binds the command that imports a worksheet to the import window.
 */
#include "app/wiring/wiring.h"
#include "ui/toolbox/import_window.h"

namespace quarn {

void wire_worksheet_import(Shell& shell) {
  shell.commands.bind(Command::ImportWorksheet, [&shell] { importxlstodbf(shell); });
}

}  // namespace quarn
