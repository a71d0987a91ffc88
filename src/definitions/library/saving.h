// Loading the library for the definitions manager, and saving what it has made of it.
#pragma once

#include <functional>
#include <string_view>

#include "definitions/library/working_copy.h"

namespace quarn {

// The configured file's definitions, each dated by its last use, in the file or in the engine's library. When there is
// no such file or it cannot be read: says so, and gives the engine's.
DefinitionsLibrary library_to_edit(Engine& engine);
// What the program runs with once the manager has closed: the configured file's definitions, each keeping the later
// date of last use of the file's and that of the library that the manager edited, saved or not.
DefinitionsLibrary library_after_editing(Context& context, const DefinitionsLibrary& edited);

// Whether the configured file exists and cannot be written.
bool definitions_file_is_read_only(Context& context);

// Shows a save dialog with that title; gives an empty path when it is cancelled.
using DefinitionsFileChooser = std::function<Path(std::string_view title)>;

// These tell the user the outcome, and are false when nothing was saved. Only a save to the configured file writes the
// change report.
//
// Saves to the configured file; without one, to a chosen file, which the user may then make the configured one.
bool savetofztjjljfile(const WorkingCopy& copy, const DefinitionsFileChooser& choose);
// What closing with OK keeps: the changes, when there are any; else the dates of use that the configured file lacks,
// written to it unless it is read-only. False when changes were not saved.
bool keep_definitions(const WorkingCopy& copy, const DefinitionsFileChooser& choose);
bool save_definitions_as(const WorkingCopy& copy, const DefinitionsFileChooser& choose);

}  // namespace quarn
