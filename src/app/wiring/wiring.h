// Joins the subsystems to the shell. Each file <name>.cpp of this folder defines one function, which the build finds
// by that name:
//
//   void wire_queries(Shell& shell) {
//     shell.commands.bind(Command::NewQuery, [&shell] { ... });
//     shell.services.openinquire = [&shell](const Path& file) { ... };
//   }
#pragma once

#include "ui/core/shell.h"

namespace quarn {

// Calls them all, in the order of their names, once the settings and definitions have been loaded. Throws
// std::logic_error when they have left a command or a service unbound.
void wire_subsystems(Shell& shell);

}  // namespace quarn
