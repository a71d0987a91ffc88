#include "ui/toolbox/restore_tree_model.h"

#include <QFont>

#include "ui/widgets/text_adapter.h"

namespace quarn {

void RestoreTreeModel::set_tree(RestoreTree tree) {
  beginResetModel();
  tree_ = std::move(tree);
  endResetModel();
}

QModelIndex RestoreTreeModel::index_of(RestoreTree::NodeId id) const {
  return createIndex(static_cast<int>(tree_.node(id).place), 0, id);
}

QModelIndex RestoreTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (!hasIndex(row, column, parent)) return {};
  return index_of(parent.isValid() ? tree_.node(node_at(parent)).children[row] : RestoreTree::kRoot);
}

QModelIndex RestoreTreeModel::parent(const QModelIndex& child) const {
  return node_at(child) == RestoreTree::kRoot ? QModelIndex() : index_of(tree_.node(node_at(child)).parent);
}

int RestoreTreeModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? static_cast<int>(tree_.node(node_at(parent)).children.size()) : 1;
}

Qt::ItemFlags RestoreTreeModel::flags(const QModelIndex& index) const {
  return QAbstractItemModel::flags(index) | Qt::ItemIsUserCheckable;
}

QVariant RestoreTreeModel::data(const QModelIndex& index, int role) const {
  const RestoreTree::Node& node = tree_.node(node_at(index));
  if (role == Qt::DisplayRole) return to_qt(node.text);
  if (role == Qt::CheckStateRole) return node.ticked ? Qt::Checked : Qt::Unchecked;
  if (role != Qt::FontRole || !node.creator || !node.creator->outdated) return {};
  QFont bold;
  bold.setBold(true);
  return bold;
}

bool RestoreTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole) return false;
  tree_.tick(node_at(index), value.toInt() == Qt::Checked);
  emit dataChanged(index, index, {role});
  return true;
}

}  // namespace quarn
