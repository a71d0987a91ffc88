// The record-set operator "$": one record of totals for each group.
#pragma once

#include <string_view>

#include "engine/sets/operand.h"

namespace quarn {

// arguments is the key, then the items. Groups follow the order of their keys; after "!" they are runs of equal keys;
// without a key there is a single record. An item lists the group's values in a memo, separated by "," or by what it
// ends with between two "$"; after "!" it is the group's average, or its last value. written is for messages.
Operand group_totals(Engine& engine, const Table& table, std::string_view arguments, std::string_view written);

// Tells the user, and the screen log, that a total of the expression has overflowed.
void errtotaljlj(Engine& engine, std::string_view expression);

}  // namespace quarn
