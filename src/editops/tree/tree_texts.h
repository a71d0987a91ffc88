// A grouping tree written out: its checks as a condition, its nodes as an outline.
#pragma once

#include <string>

#include "editops/tree/group_tree.h"

namespace quarn {

// The condition, over the grouping expressions, that the records of the checked nodes meet.
std::string tree_selection_condition(const GroupTree& tree);

// One numbered and indented line for each node, each behind a line end.
std::string tree_outline(const GroupTree& tree);

}  // namespace quarn
