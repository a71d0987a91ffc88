// The definitions manager.

#include "ui/definitions/manager/manager_window.h"

namespace quarn {

void wire_definitions(Shell& shell) {
  shell.commands.bind(Command::EditDefinitions, [&shell] { manage_definitions(shell); });
}

}  // namespace quarn
