// The dialog in which the user keeps a table's grouping lists, and chooses the one to build the tree from.
#pragma once

#include <string>

namespace quarn {

class EditorWindow;

// Asks modally, stores the lists and gives the chosen one. Empty when none is chosen, and for the close box, which
// stores nothing.
std::string treeviewlist(EditorWindow& window);

}  // namespace quarn
