// Applying the conditions that are saved with a table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/document.h"

namespace quarn {

// What messages call a condition: its note, or else its first 64 characters.
std::string condition_label(const SavedCondition& condition);

// The number of undeleted records that meet the condition. When it cannot be applied, says so and gives nothing.
std::optional<Row> econdixmmss(Document& document, const SavedCondition& condition);

// Rewrites each call of 相隔N个记录后的字段表达式值 in a text to be evaluated on a copy of the current row, so that it
// reads the row of the shown rows that the function finds from the current one; the calls in the named conditions that
// it uses too. When a call cannot be evaluated, that is reported and the evaluation that prepares the text fails.
std::string replgw_nextval(const Document& document, std::string_view condition);

}  // namespace quarn
