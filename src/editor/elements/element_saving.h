// Saving an element table (.ry) or its deleted-element table (.del), between which deleted rows move.
#pragma once

#include "editor/files/saving.h"

namespace quarn {

bool is_element_file(const Path& table);
// x.del for x.ry, and x.ry for x.del.
Path partner_table(const Path& table);

// Moves the deleted elements to the partner table, then saves the rows that have a key. When that fails, the rows
// already moved stay there.
bool savejbxx(Document& document, const AskFileName& ask_name);

enum class OtherElementTables { Save, Abandon };

// Rows pasted between element tables are saved in both or in neither: this acts on every other one with such changes.
void operatealljbxxexceptitself(Document& document, OtherElementTables action, const AskFileName& ask_name = {});

}  // namespace quarn
