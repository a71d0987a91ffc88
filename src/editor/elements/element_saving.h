// Saving an element table (.ry) or its deleted-element table (.del), between which deleted rows move.
#pragma once

#include "editor/files/saving.h"

namespace quarn {

bool is_element_file(const Path& table);
// x.del for x.ry, and x.ry for x.del.
Path partner_table(const Path& table);

// Saves the rows that have a key and moves the deleted elements to the partner table, both tables as one set: when
// anything fails, after a message, neither has changed.
bool savejbxx(Document& document, const AskFileName& ask_name);

enum class OtherElementTables { Save, Abandon };

// Rows pasted between element tables are saved in both or in neither: this acts on every other one with such changes.
void operatealljbxxexceptitself(Document& document, OtherElementTables action, const AskFileName& ask_name = {});

}  // namespace quarn
