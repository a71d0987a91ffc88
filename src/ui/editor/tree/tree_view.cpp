/*
 * Shows a GroupTree through a Qt model that keeps no items of its own: an index carries its node
 * number, and texts and checks are read from the shared tree when Qt asks. Clicks and the space
 * bar go out through toggle, so the view never changes a check itself. Expanding and collapsing
 * run back through Qt's signals, which open blank levels along with their parent and keep partly
 * checked nodes open. Code that expands in bulk has to block those signals.
 */
#include "ui/editor/tree/tree_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "platform/text/chars.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using Node = GroupTree::Node;

// Reads back the id that index_of stored, so the index must be valid.
Node node_at(const QModelIndex& index) { return static_cast<Node>(index.internalId()); }

Qt::CheckState check_state(NodeCheck check) {
  if (check == NodeCheck::Partly) return Qt::PartiallyChecked;
  return check == NodeCheck::Checked ? Qt::Checked : Qt::Unchecked;
}

}  // namespace

class GroupTreeView::Model final : public QAbstractItemModel {
 public:
  using QAbstractItemModel::QAbstractItemModel;

  void set_tree(std::shared_ptr<const GroupTree> tree) {
    // The reset makes attached views drop their old indexes, selection and expansion, whose node
    // numbers mean nothing in the new tree.
    beginResetModel();
    tree_ = std::move(tree);
    endResetModel();
  }
  const GroupTree& tree() const { return *tree_; }

  QModelIndex index_of(Node node) const {
    if (!tree_ || node == GroupTree::kNoNode) return {};
    // Relies on siblings being numbered consecutively: if the first child is node 5, node 7 is row
    // 2. The root counts as its own first sibling and gets row 0.
    const Node first_sibling = node == GroupTree::kRoot ? node : tree_->children(tree_->parent(node)).front();
    return createIndex(static_cast<int>(node - first_sibling), 0, node);
  }

  QModelIndex index(int row, int column, const QModelIndex& parent) const override {
    // Checks row and column against rowCount and columnCount, so that the subscript below stays in
    // range.
    if (!hasIndex(row, column, parent)) return {};
    return index_of(parent.isValid() ? tree_->children(node_at(parent))[row] : GroupTree::kRoot);
  }
  QModelIndex parent(const QModelIndex& child) const override {
    // For the root, index_of turns kNoNode into the invalid index that Qt expects as the parent of
    // a top-level item.
    return child.isValid() ? index_of(tree_->parent(node_at(child))) : QModelIndex();
  }
  int rowCount(const QModelIndex& parent) const override {
    if (!parent.isValid()) return tree_ ? 1 : 0;
    return static_cast<int>(tree_->children(node_at(parent)).size());
  }
  // The view asks this of every node that it lists, and would otherwise have each of them divided.
  bool hasChildren(const QModelIndex& parent) const override {
    return parent.isValid() ? tree_->has_children(node_at(parent)) : tree_ != nullptr;
  }
  int columnCount(const QModelIndex&) const override { return 1; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return to_qt(tree_->text(node_at(index)));
    // Qt draws a check box for this role, but the model's default flags do not make it
    // user-checkable, so a click changes nothing until toggle handles it.
    if (role == Qt::CheckStateRole) return check_state(tree_->check(node_at(index)));
    return {};
  }

 private:
  std::shared_ptr<const GroupTree> tree_;
};

GroupTreeView::GroupTreeView(std::function<void(Node)> toggle) : model_(new Model(this)) {
  setObjectName("oletreeview1");
  setModel(model_);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  // Without stretching, the column can grow wider than the view and be scrolled sideways. A
  // precision of 0 limits the measuring to the visible rows.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setResizeContentsPrecision(0);

  connect(this, &QTreeView::clicked, this,
          [toggle](const QModelIndex& index) { guarded([&] { toggle(node_at(index)); }); });
  // Returning true consumes the space bar, so QTreeView does not handle it as well; other keys
  // pass through.
  intercept_event(this, QEvent::KeyPress, [this, toggle](QEvent& event) {
    if (static_cast<QKeyEvent&>(event).key() != Qt::Key_Space || !currentIndex().isValid()) return false;
    toggle(node_at(currentIndex()));
    return true;
  });
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { expand_empty_levels(node_at(index)); });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
    // Opens the node again at once, so that a partial selection below it is not hidden from the
    // user.
    if (model_->tree().check(node_at(index)) == NodeCheck::Partly) expand(index);
  });
}

void GroupTreeView::set_tree(std::shared_ptr<const GroupTree> tree) {
  model_->set_tree(std::move(tree));
  // After the reset nothing is expanded. Without a tree the index is invalid, and expand ignores
  // it.
  expand(model_->index_of(GroupTree::kRoot));
}

void GroupTreeView::reveal(Node node) {
  setCurrentIndex(model_->index_of(node));
  scrollTo(currentIndex());
}

int GroupTreeView::whole_width() const {
  // Leaves room for the scroll bar even when it is hidden.
  return sizeHintForColumn(0) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void GroupTreeView::nodesexpandorcollapse(Unfolding unfolding) {
  // Otherwise expand() in expand_partly_checked would trigger expand_empty_levels and open further
  // levels.
  const QSignalBlocker without_reactions(this);
  if (unfolding == Unfolding::Expand) return expandAll();
  collapseAll();
  expand_partly_checked(GroupTree::kRoot);
}

void GroupTreeView::expand_partly_checked(Node node) {
  // Descends through partly checked nodes only, which suffices as long as the ancestors of such a
  // node are partly checked too.
  if (model_->tree().check(node) != NodeCheck::Partly) return;
  expand(model_->index_of(node));
  for (const Node child : model_->tree().children(node)) expand_partly_checked(child);
}

// An only child without a value tells the user nothing, so it opens with its parent.
void GroupTreeView::expand_empty_levels(Node node) {
  const GroupTree::Nodes children = model_->tree().children(node);
  if (children.size() != 1 || !is_blank(model_->tree().value(children.front()).display_text())) return;
  // Emits expanded for the child, which brings control back here, so a chain of blank only
  // children opens down to the first level that has a value or several nodes. The inner calls
  // finish first, so the last scroll goes to the node that was opened.
  expand(model_->index_of(children.front()));
  scrollTo(model_->index_of(node));
}

}  // namespace quarn
