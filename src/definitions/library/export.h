// Writing one of the engine's definitions to a file.
#pragma once

#include "definitions/library/definition_name.h"
#include "engine/engine.h"

namespace quarn {

// The extension decides the form, and any but these writes nothing:
//   .dbf  the definition's rows, as they can be imported again
//   .txt  a record set's or condition's text and its expansion; of an extended field, a listing of all of its kind
//   .xls  all definitions of its kind
// Asks before overwriting, and tells the user the outcome.
void export_definition(Engine& engine, const DefinitionName& name, const Path& file);

}  // namespace quarn
