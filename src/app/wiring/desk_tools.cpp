/*
 * Connects the desk tools to the shell, three as commands and the calculator as a service, because
 * it takes a starting value. The lambdas refer to the shell, which must outlive its own tables.
 */
#include "app/wiring/wiring.h"
#include "ui/toolbox/calculator_window.h"
#include "ui/toolbox/import_window.h"
#include "ui/toolbox/name_replacer.h"
#include "ui/toolbox/task_window.h"

namespace quarn {

void wire_desk_tools(Shell& shell) {
  shell.commands.bind(Command::ImportWorksheet, [&shell] { importxlstodbf(shell); });
  shell.commands.bind(Command::TaskReminder, [&shell] { inputtaskdutymention(shell); });
  shell.commands.bind(Command::NameReplacer, [&shell] { changefilenameinforms(shell); });
  shell.services.docomputenumber = [&shell](std::string_view value) { docomputenumber(shell, value); };
}

}  // namespace quarn
