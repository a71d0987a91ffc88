// The grouping tree of an editor, document.attachment<DocumentTree>(): building and hiding it, and showing the rows of
// its checked nodes.
#pragma once

#include <functional>
#include <memory>

#include "editops/filters.h"
#include "editops/tree/group_tree.h"
#include "editops/tree/tree_settings.h"

namespace quarn {

class DocumentTree final : public DocumentListener, public ShownTree {
 public:
  explicit DocumentTree(Document& document) : document_(document) {}

  // Null while no tree is shown.
  std::shared_ptr<const GroupTree> groups() const { return groups_; }

  // Builds the tree over the rows shown; those of an earlier tree's selection give way to all rows. False, leaving all
  // as it was, when the list is empty or the engine has reported that it fails.
  bool displayeditdbftree(const TreeExpression& expression);
  // Builds the tree that was shown when the table was saved, if any, and tells the user when that fails.
  void restore();
  // Checks or clears a node, and shows the rows of all that is then checked.
  void nodecheckevent(GroupTree::Node node, bool checked);

  RowFilter treeviewfilter0() const override { return base_; }
  std::optional<RowFilter> selection() const override;
  void clear_checks() override;
  void invert_checks() override;
  void rebuild() override;
  void hide() override;

  // For the pane: another tree, or none, is to be shown; nodes have been checked or cleared.
  std::function<void()> on_replaced;
  std::function<void()> on_checked;

 private:
  void records_added(const AddedRecords& added) override;
  void rows_changed() override;

  std::optional<TreeTotal> total_for(const TreeExpression& expression) const;
  RowFilter checked_records() const;
  void replace(std::shared_ptr<GroupTree> groups);
  void tell_checked() const;

  Document& document_;
  std::shared_ptr<GroupTree> groups_;
  RowFilter base_;
  // What the tree was built from, to group again the records that a related window shows for its master's next row.
  std::vector<TreeLevel> levels_;
  TreeExpression expression_;
};

}  // namespace quarn
