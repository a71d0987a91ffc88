// The nodes that combine others. Each function picks the quickest kind that the operands' types allow.
#pragma once

#include <vector>

#include "platform/language/evaluation/node.h"
#include "platform/language/evaluation/operators.h"

namespace quarn::language {

// operators[i] stands between operands[i] and operands[i + 1]; all have one precedence.
NodePointer chain_node(std::vector<NodePointer> operands, const std::vector<Operator>& operators,
                       const Comparison& comparison);
NodePointer not_node(NodePointer operand);
// iif: evaluates only the branch that the condition picks.
NodePointer choice_node(NodePointer condition, NodePointer when_true, NodePointer when_false);

}  // namespace quarn::language
