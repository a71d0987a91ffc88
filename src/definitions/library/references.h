// The references that the definitions of a library make to each other.
#pragma once

#include <string>
#include <vector>

#include "definitions/library/definition_name.h"

namespace quarn {

// The definitions whose texts mention that one, even inside a literal: record sets, conditions, then extended fields.
std::vector<DefinitionName> referring_definitions(const DefinitionsLibrary& library, const DefinitionName& name);

// Renames a definition, and rewrites the library's references to it, which keep their actual values. Literals stay as
// they are. The new name must be free.
void renameoldtonew(DefinitionsLibrary& library, const DefinitionName& old, const std::string& new_name);

}  // namespace quarn
