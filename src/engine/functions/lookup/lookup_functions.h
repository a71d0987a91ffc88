// The user-callable functions that recode a value through patterns or lists.
#pragma once

#include "engine/functions/lookup/value_table.h"

namespace quarn {

class Registry;

// 字符值查表(value, list[, results][, mode]), also called 字符值查找替换为列表值, and transtringwildcardto. The modes
// are 0 exact, 1 by pattern, and the nearest item that is 2 not greater, 3 less, 4 not less, 5 greater.
void register_lookup_functions(Registry& functions, const ReportFailure& report);

}  // namespace quarn
