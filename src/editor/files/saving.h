// Saving an editor's table with its accessory information. A save that fails says so, leaves the old files as they
// were, and leaves the document changed and bound to its old name.
#pragma once

#include <functional>
#include <string_view>

#include "editor/document.h"

namespace quarn {

// Shows a file dialog; empty when it is cancelled.
using AskFileName = std::function<Path(std::string_view filter, std::string_view title)>;

// Commits a pending edit and saves, asking for a name when the table has none yet. Saving an element table also saves
// those that it has traded rows with. False when nothing was saved, as for a table whose file cannot be written.
bool savefile(Document& document, const AskFileName& ask_name);

// The same, but a table whose file cannot be written is saved under a new name that the user gives, which the document
// is then bound to. Closing a changed window offers this, so that no change is lost unasked.
bool save_changes(Document& document, const AskFileName& ask_name);

// Whether name is the file of a document that cannot write it, after a message saying so.
bool refuses_own_file(const Document& document, const Path& name);

// The accessory information as it is stored, with the present widths of the columns.
Accessory stored_accessory(const Document& document);

// Writes that information beside a table that the user chooses.
void copyappinfotodbf(const Document& document, const AskFileName& ask_name);

}  // namespace quarn
