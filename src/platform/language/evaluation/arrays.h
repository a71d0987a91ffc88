// Subscripts and sizes of the language's arrays. Subscripts count from 1.
#pragma once

#include <span>

#include "platform/value/value.h"

namespace quarn::language {

// The value itself, or an array's first element.
const Value& plain_value(const Variable& variable);

// One subscript counts through all rows. Throws the bad subscript Error, also for a variable that is no array.
Value& element(Variable& variable, std::span<const Value> subscripts);

// Makes the variable an array of one or two dimensions. Elements that it had keep their order; new ones are .F.
void dimension(Variable& variable, std::span<const Value> sizes);

}  // namespace quarn::language
