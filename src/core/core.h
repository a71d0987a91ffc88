// The owner of what a Context refers to.
#pragma once

#include <memory>

#include "core/context.h"

namespace quarn {

class Core {
 public:
  // Starts with the default settings, and with the core's routines callable by name. files and host must outlive it.
  Core(FileSystem& files, Host& host, Folders folders);
  ~Core();

  Context& context();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quarn
