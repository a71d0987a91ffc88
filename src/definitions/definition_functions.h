// The routines of the definitions and their builder that formulas and scripts can call by name.
#pragma once

#include "engine/engine.h"

namespace quarn {

// orcondi(field, operator, values, type letter): the condition that the field meets any of the comma list of values;
//   the operators "$" and "!$" test containment, any other compares.
// macroanalyze(text[, expand]): the text without its in-script definitions, which go into the public array macrodim
//   (one row of name and text each); with expand, their uses below them are replaced.
// macroreplace(text): the text with the uses of the definitions in macrodim replaced.
// sdcopyname(reference, position, closing[, @new reference[, @old name]]): the name of a copy of the definition whose
//   name follows the "." at that byte position (from 1) and ends before the closing.
void register_definition_functions(Engine& engine);

}  // namespace quarn
