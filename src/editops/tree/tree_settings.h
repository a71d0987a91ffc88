// What a table's settings say about its grouping tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document.h"

namespace quarn {

// The parts of Accessory::treeviewexpression.
struct TreeExpression {
  static TreeExpression parse(std::string_view stored);
  std::string stored() const;

  std::string list;         // one expression for each level, between commas
  std::string total_field;  // empty for no total
  bool counts = false;      // its values that are not empty are counted, instead of summed
};

// Asks whether a tree over list is to total the column, where that makes sense. Nothing when the user cancels.
std::optional<TreeExpression> ask_for_tree_total(const Document& document, std::string_view list,
                                                 std::optional<std::size_t> column);

// The grouping lists that are kept with a table, and the one that the tree is built from.
struct TreeLists {
  std::vector<std::string> lists;
  std::optional<std::size_t> current;
};

TreeLists stored_tree_lists(const Accessory& accessory);
// Gives the current list, which is empty when there is none. Marks the document changed if anything differs.
std::string store_tree_lists(Document& document, const TreeLists& lists);

}  // namespace quarn
