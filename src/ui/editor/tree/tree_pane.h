// The pane left of an editor's grid that shows its grouping tree, with the tree's menu.
#pragma once

#include "editops/tree/document_tree.h"
#include "ui/editor/editor_feature.h"
#include "ui/editor/grid_commands.h"
#include "ui/widgets/menus.h"

namespace quarn {

class GroupTreeView;

class TreePane final : public EditorFeature {
 public:
  explicit TreePane(EditorWindow& window);
  ~TreePane() override;

  // Hides the tree if it is shown. Otherwise asks for a grouping list, offers to total the column, and builds it.
  void treeviewdisplay(PressedColumn column);
  // Selects the node that the current row belongs to, if there is one.
  void reveal_current_row();

  void opening() override;
  void look_changed() override;

 private:
  void show_tree();
  void toggle(GroupTree::Node node);
  MenuEntries node_menu();
  // Offers to add what is checked to the table's conditions.
  void treeselectionconvertocondi();
  // Writes the outline into a file that the user chooses.
  void treetotaltofile();

  EditorWindow& window_;
  Document& document_;
  DocumentTree& tree_;
  GroupTreeView* view_;
};

}  // namespace quarn
