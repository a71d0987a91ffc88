/*
 * Shows two columns, a key and a flag, whose texts come from the callbacks in Content. The model
 * keeps a row count of its own, taken on reset, so after changing the rows behind the callbacks
 * the owner has to call reload() for the view to follow.
 */
#include "ui/definitions/manager/flag_grid.h"

#include <QHeaderView>

#include "ui/widgets/widgets.h"

namespace quarn {

class FlagGrid::Model : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void reset() {
    beginResetModel();
    // Taken between the begin and the end of the reset, since Qt's views rely on the row count not
    // changing unannounced.
    row_count_ = content.row_count();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : row_count_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }

  QVariant data(const QModelIndex& index, int role) const override {
    // The rows may have become fewer since the last reset, and the view can still ask for the old
    // ones.
    if (index.row() >= content.row_count()) return {};
    if (role == Qt::DisplayRole) return to_qt(content.text(index.row(), index.column()));
    if (role != Qt::BackgroundRole || !content.background) return {};
    const std::optional<QColor> colour = content.background(index.row());
    return colour ? QVariant(*colour) : QVariant();
  }

  QVariant headerData(int section, Qt::Orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return to_qt(section == kKey ? content.key_heading : content.flag_heading);
  }

  Content content;

 private:
  int row_count_ = 0;
};

FlagGrid::FlagGrid(int row_height) : model_(new Model(this)) {
  constexpr int kFlagWidth = 200;
  setObjectName("Grid1");
  setModel(model_);
  setSelectionMode(SingleSelection);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(row_height);
  horizontalHeader()->setDefaultSectionSize(kFlagWidth);
  horizontalHeader()->setSectionResizeMode(kKey, QHeaderView::Stretch);
  horizontalHeader()->setHighlightSections(false);
}

void FlagGrid::set_content(Content content) {
  model_->content = std::move(content);
  reload(0);
}

void FlagGrid::reload(int row, int column) {
  // Read before the reset, which loses the scroll position.
  const int top = rowAt(0);
  model_->reset();
  scrollTo(model_->index(top, column), PositionAtTop);
  // A row past the end becomes the last one: 12 of 12 rows gives 11. With no rows it is -1, an
  // invalid index, and no cell is current.
  setCurrentIndex(model_->index(std::min(row, content().row_count() - 1), column));
  scrollTo(currentIndex());
}

const FlagGrid::Content& FlagGrid::content() const { return model_->content; }

}  // namespace quarn
