// The whole program without its windows: the core, the engine, and everything that can be called by name.
#pragma once

#include "core/core.h"
#include "editor/elements/key_check.h"
#include "engine/engine.h"

namespace quarn {

class Runtime {
 public:
  // Starts with the default settings. files and host must outlive it.
  Runtime(FileSystem& files, Host& host, Folders folders);

  // Once the settings name the data folder: attaches its custom functions and reads its definitions.
  void load_data_folder();

  Context& context() { return core_.context(); }
  Engine& engine() { return engine_; }

 private:
  Core core_;
  Engine engine_;
  // Whatever writes the data folder's element tables keeps their keys unique.
  ElementKeyCheck element_keys_{core_.context()};
};

// The folders that the environment names. Creates the program folder, and throws Error when that fails.
Folders folders_of_environment();

}  // namespace quarn
