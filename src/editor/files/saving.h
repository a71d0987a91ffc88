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
// those that it has traded rows with. False when nothing was saved.
bool savefile(Document& document, const AskFileName& ask_name);

// The accessory information as it is stored, with the present widths of the columns.
Accessory stored_accessory(const Document& document);

// Writes that information beside a table that the user chooses.
void copyappinfotodbf(const Document& document, const AskFileName& ask_name);

}  // namespace quarn
