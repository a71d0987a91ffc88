// What is asked, checked and reported when an editor closes.
#pragma once

#include "editor/files/saving.h"

namespace quarn {

// Offers to save the changes, then goes through the conditions that are marked for the check at closing. False keeps
// the editor open; after such a check it then shows the records that meet the condition. An editor whose file cannot
// be written checks no conditions, and saves its changes under a new name.
bool confirm_closing(Document& document, const AskFileName& ask_name);

// If the table's options ask for it: tells the screen log which extended fields leave records of the saved table
// without a value.
void report_groups_on_close(Document& document);

}  // namespace quarn
