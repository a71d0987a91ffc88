/*
 * Builds the core and the engine on it and registers the functions of the definitions, queries,
 * editor and scripts with that engine. load_data_folder is a second step: Application::start calls
 * it after restoring the settings, to add the custom functions and the configured definitions.
 */
#include "app/headless/runtime.h"

#include "core/custom_functions.h"
#include "definitions/definition_functions.h"
#include "editor/editor_functions.h"
#include "engine/library/definitions_file.h"
#include "platform/files/standard_folders.h"
#include "queries/query_functions.h"
#include "scripts/script_functions.h"

namespace quarn {

// The engine takes the context of core_, which therefore has to be constructed first.
Runtime::Runtime(FileSystem& files, Host& host, Folders folders)
    : core_(files, host, std::move(folders)), engine_(core_.context()) {
  register_definition_functions(engine_);
  register_query_functions(engine_);
  add_editor_functions(engine_);
  register_script_functions(engine_);
}

void Runtime::load_data_folder() {
  attach_custom_functions(context());
  engine_.definitions() = load_configured_definitions(context());
}

Folders folders_of_environment() {
  const StandardFolders found = find_standard_folders();
  return {.program = found.program,
          .desktop = found.desktop,
          .documents = found.documents,
          .has_desktop = found.has_desktop};
}

}  // namespace quarn
