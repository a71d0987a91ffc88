// The rules that typed values must respect: restricted lists, fields that must not repeat, and conditions.
#pragma once

#include "editor/document.h"

namespace quarn {

enum class CheckOutcome { Passed, Refused, RowDeleted };

// Checks the current cell, telling the user what is wrong and offering to delete the row.
CheckOutcome check_current_cell(Document& document);

// Whether some condition is marked for more than the check at closing.
bool ifcondiautocheck(const Document& document);

}  // namespace quarn
