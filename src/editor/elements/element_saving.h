// Saving an element table (.ry) or its deleted-element table (.del), between which deleted rows move.
#pragma once

#include "editor/files/saving.h"

namespace quarn {

bool is_element_file(const Path& table);
// x.del for x.ry, and x.ry for x.del.
Path partner_table(const Path& table);

// Saves the rows that have a key and moves the deleted elements to the partner table. Every other open element table
// that has traded rows with this one is saved with it, and all those tables and their partners change as one set:
// when anything fails, after one message, none of them has changed. Another table whose name the user does not give
// is left out and stays changed. True when this table was saved.
bool savejbxx(Document& document, const AskFileName& ask_name);

enum class OtherElementTables { Save, Abandon };

// Rows pasted between element tables are saved in both or in neither: this acts on every other one with such changes,
// saving them together as one set, or closing them unsaved.
void operatealljbxxexceptitself(Document& document, OtherElementTables action, const AskFileName& ask_name = {});

}  // namespace quarn
