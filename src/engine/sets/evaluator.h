// Evaluates the groups and chains of a prepared record-set text.
#pragma once

#include <string_view>

#include "engine/sets/operand.h"

namespace quarn {

// The column of a "#" group that tells from which table each record came.
const std::string& source_name_field();

// The record set that stands between one pair of brackets. Failures inside a group are reported.
Operand evaluate_operand(Engine& engine, std::string_view inside);

// The records of a chain of operands; fails when it yields none.
Table evaluate_chain(Engine& engine, std::string_view chain);

// The records of operand that meet condition; itself for an empty condition. An operand without a table stays so.
Operand restricted(Engine& engine, Operand operand, std::string_view condition);

}  // namespace quarn
