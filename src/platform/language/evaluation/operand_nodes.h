// The leaves of a bound expression.
#pragma once

#include "platform/language/evaluation/node.h"
#include "platform/language/evaluation/variables.h"
#include "platform/text/error.h"

namespace quarn::language {

NodePointer constant_node(Value value);
NodePointer field_node(const FieldUse& field);
// An array stands for its first element.
NodePointer variable_node(const Variables& variables, const Symbol& symbol);
// Throws the error when it is reached.
NodePointer failing_node(Error error);

}  // namespace quarn::language
