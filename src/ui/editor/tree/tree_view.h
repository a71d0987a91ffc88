// The control that shows a grouping tree. Only the nodes in view are converted or measured.
#pragma once

#include <QTreeView>
#include <functional>
#include <memory>

#include "editops/tree/group_tree.h"

namespace quarn {

enum class Unfolding { Expand, Collapse };

class GroupTreeView final : public QTreeView {
 public:
  using Node = GroupTree::Node;

  // toggle is given the node that the user has clicked, or pressed the space bar on.
  explicit GroupTreeView(std::function<void(Node)> toggle);

  // Shows the first level of tree, which may be null.
  void set_tree(std::shared_ptr<const GroupTree> tree);
  // Selects the node and scrolls to it.
  void reveal(Node node);
  // The width at which the nodes in sight show whole, the root's first.
  int whole_width() const;
  // All nodes, except that those which are partly checked stay expanded.
  void nodesexpandorcollapse(Unfolding unfolding);

 private:
  class Model;

  void expand_partly_checked(Node node);
  void expand_empty_levels(Node node);

  Model* model_;
};

}  // namespace quarn
