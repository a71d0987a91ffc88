// The definitions library in its stored form: four tables.
#pragma once

#include "core/pack/definitions_container.h"
#include "engine/library/definitions_library.h"

namespace quarn {

// Deleted rows do not exist, and a table without rows may lack its columns. Throws Error for any other table that
// lacks one.
DefinitionsLibrary library_from_tables(const DefinitionsTables& tables);
// Extended fields are sorted by name, each keeping the order of its rows.
DefinitionsTables library_to_tables(const DefinitionsLibrary& library);

}  // namespace quarn
