// A RestoreTree as Qt's views see it. Only the nodes in view are converted.
#pragma once

#include <QAbstractItemModel>

#include "toolbox/backup/restore_tree.h"

namespace quarn {

class RestoreTreeModel : public QAbstractItemModel {
 public:
  explicit RestoreTreeModel(RestoreTree tree) : tree_(std::move(tree)) {}

  const RestoreTree& tree() const { return tree_; }
  void set_tree(RestoreTree tree);
  QModelIndex index_of(RestoreTree::NodeId id) const;
  // The root for an invalid index.
  static RestoreTree::NodeId node_at(const QModelIndex& index) { return index.internalId(); }

  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex&) const override { return 1; }
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  RestoreTree tree_;
};

}  // namespace quarn
