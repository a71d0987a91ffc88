// The expansion and analysis routines as formulas and scripts call them.
#pragma once

#include "core/context.h"
#include "engine/library/expansion.h"

namespace quarn {

// library must outlive the context's interpreter.
void add_analysis_functions(Context& context, DefinitionsLibrary& library, EditorSetTables editor_tables);

}  // namespace quarn
