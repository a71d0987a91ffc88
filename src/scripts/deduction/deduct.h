// The statement 扣补处理: one numbered pass that moves amounts due per element into a target table.
#pragma once

#include <string_view>

#include "engine/engine.h"
#include "scripts/format/statements.h"

namespace quarn {

// Rewrites both tables and logs the totals. A missing target, or a source that holds no amounts due, is reported; any
// other failure is thrown as Error. Either way both tables stay as they were.
void deduct(Engine& engine, const DeductionStatement& statement);

// The arguments by name: "<<table>>.expression" and "<<table>>.pass", each followed by chr(1) and its range, and a mode
// that holds "+" or "补" for a supplement. Throws Error for texts of another form.
DeductionStatement deduction_statement_of(std::string_view target, std::string_view source, std::string_view mode);

}  // namespace quarn
