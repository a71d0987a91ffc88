// Loading the library for the definitions manager, and saving what it has made of it.
#pragma once

#include <functional>
#include <string_view>

#include "definitions/library/working_copy.h"

namespace quarn {

// The configured file's definitions. When there is no such file or it cannot be read: says so, and gives the engine's.
DefinitionsLibrary library_to_edit(Engine& engine);

// Whether the configured file exists and cannot be written.
bool definitions_file_is_read_only(Context& context);

// Shows a save dialog with that title; gives an empty path when it is cancelled.
using DefinitionsFileChooser = std::function<Path(std::string_view title)>;

// These tell the user the outcome, and are false when nothing was saved. Only a save to the configured file writes the
// change report.
//
// Saves to the configured file; without one, to a chosen file, which the user may then make the configured one.
bool savetofztjjljfile(const WorkingCopy& copy, const DefinitionsFileChooser& choose);
bool save_definitions_as(const WorkingCopy& copy, const DefinitionsFileChooser& choose);

}  // namespace quarn
