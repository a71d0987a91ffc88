// The nodes for name(arguments): a registered function, else an array's element, else a custom function.
#pragma once

#include <vector>

#include "platform/language/evaluation/node.h"
#include "platform/language/evaluation/variables.h"

namespace quarn::language {

struct ArgumentNode {
  NodePointer node;            // null when the argument is left out, or is a variable
  Symbol* variable = nullptr;  // when the argument is nothing but a variable's name
  bool by_reference = false;
  std::string written;  // the variable's name as the text has it
};

NodePointer call_node(const Setting& setting, std::string_view name, std::vector<ArgumentNode> arguments);

}  // namespace quarn::language
