// What every window is given: the program's state, the other windows, and the other subsystems.
#pragma once

#include "core/context.h"
#include "ui/core/commands.h"
#include "ui/core/window_list.h"

namespace quarn {

class Engine;

struct Shell {
  Context& context;
  Engine& engine;
  WindowList& windows;
  QWidget& main_window;  // the parent of dialogs
  Commands commands;
  Services services;
};

}  // namespace quarn
