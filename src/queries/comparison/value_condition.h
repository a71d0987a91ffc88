// The test that two matched records have to meet to be reported.
#pragma once

#include <functional>
#include <string_view>

#include "platform/table/column.h"

namespace quarn {

using PairCondition = std::function<bool(Row left, Row right)>;

// comparison is "<>", ">", "<" or "=". Texts compare by their bytes, without trailing blanks. Against a number, a text
// counts as the number that it begins with; any other mixture of types compares as display texts.
PairCondition gggsametype(const Column& left, std::string_view comparison, const Column& right);

}  // namespace quarn
