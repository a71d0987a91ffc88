// The leaves of a bound expression.
#pragma once

#include "platform/language/evaluation/node.h"
#include "platform/language/evaluation/variables.h"
#include "platform/text/error.h"

namespace quarn::language {

NodePointer constant_node(Value value);
NodePointer field_node(const FieldUse& field);
// An array stands for its first element.
// Reading it fails, naming it as written, while the variable does not exist.
NodePointer variable_node(const Variables& variables, const Symbol& symbol, std::string_view written);
// Throws the error when it is reached.
NodePointer failing_node(Error error);

}  // namespace quarn::language
