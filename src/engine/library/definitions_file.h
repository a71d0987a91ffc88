// The definitions file: the library's four tables in one pack container.
#pragma once

#include <optional>

#include "core/context.h"
#include "engine/library/definitions_library.h"

namespace quarn {

// Nothing when the file is missing, unreadable or damaged.
std::optional<DefinitionsLibrary> read_definitions_file(Context& context, const Path& file);
// False, leaving the file as it was, when it cannot be written.
bool write_definitions_file(Context& context, const Path& file, const DefinitionsLibrary& library);
// Writes a definitions file without any definitions, and tells the user when that fails.
void createemptyfztjjlj(Context& context, const Path& file);

// The library of the configured definitions file; an empty one when there is none or it cannot be read.
DefinitionsLibrary load_configured_definitions(Context& context);

}  // namespace quarn
