/*
 * A list view over a model that holds just a row count and a function giving the text of a row.
 * set_items() wraps its vector in such a function, so both ways of filling the list end in
 * LazyListModel::reset(). Signals and event hooks run the callers' actions guarded.
 */
#include "ui/widgets/list_box.h"

#include <QDropEvent>
#include <QScopedValueRollback>

#include "ui/widgets/text_adapter.h"

namespace quarn {

void LazyListModel::reset(int count, TextOf text_of) {
  // The count and the function change together between the two reset calls, so the view never
  // pairs a new count with old texts. The reset also clears the current row and the selection.
  beginResetModel();
  count_ = count;
  text_of_ = std::move(text_of);
  endResetModel();
}

QVariant LazyListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  QString shown;
  // Qt asks for data while painting, so a failing text function must not throw through it; the row
  // is then blank. Line breaks become spaces because the view gives every row the same height.
  guarded([&] { shown = to_qt(text(index.row())).replace(u'\n', u' '); });
  return shown;
}

Qt::ItemFlags LazyListModel::flags(const QModelIndex& index) const {
  // These flags only permit dragging; a list starts drags once accept_drags_from() has enabled
  // them.
  return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

ListBox::ListBox(const char* name, std::vector<std::string> items) : model_(new LazyListModel(this)) {
  setObjectName(name);
  setUniformItemSizes(true);
  setModel(model_);
  set_items(std::move(items));
}

void ListBox::set_items(std::vector<std::string> items) {
  // Read before the move below, which takes the contents out of items.
  const int size = static_cast<int>(items.size());
  set_rows(size, [items = std::move(items)](int row) { return items.at(row); });
}

void ListBox::set_rows(int count, LazyListModel::TextOf text_of) { model_->reset(count, std::move(text_of)); }

std::string ListBox::current_item() const { return current() < 0 ? std::string() : item(current()); }

void ListBox::set_current(int row) {
  // The change signal is sent during setCurrentIndex(), where on_current_change() sees this flag
  // and skips its action.
  const QScopedValueRollback setting(setting_current_, true);
  selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
  scrollTo(currentIndex());
}

std::vector<int> ListBox::selected_rows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedIndexes()) rows.push_back(index.row());
  // Qt returns the indexes by selection range, not by row.
  std::ranges::sort(rows);
  return rows;
}

void ListBox::select_rows(const std::vector<int>& rows) {
  QItemSelection selection;
  for (const int row : rows) selection.select(model_->index(row), model_->index(row));
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ListBox::on_current_change(Action action) {
  // Tied to the present selection model, which another setModel() would replace; the constructor's
  // call must stay the only one.
  on_signal(selectionModel(), &QItemSelectionModel::currentChanged, [this, action = std::move(action)] {
    if (!setting_current_) action();
  });
}

void ListBox::on_click(Action action) { on_signal(this, &QListView::clicked, std::move(action)); }

void ListBox::on_double_click(Action action) { on_signal(this, &QListView::doubleClicked, std::move(action)); }

void ListBox::on_enter(Action action) {
  intercept_event(this, QEvent::KeyPress, [this, action = std::move(action)](QEvent& event) {
    // Without a current row, Enter goes on to the list's own handling.
    if (!is_enter_key(event) || current() < 0) return false;
    action();
    return true;
  });
}

void ListBox::accept_drags_from(ListBox* source, std::function<void(int row)> drop) {
  source->setDragEnabled(true);
  viewport()->setAcceptDrops(true);
  const auto accept_from_source = [source](QEvent& event) {
    auto& drag = static_cast<QDropEvent&>(event);
    if (drag.source() != source) return false;
    drag.acceptProposedAction();
    return true;
  };
  intercept_event(viewport(), QEvent::DragEnter, accept_from_source);
  intercept_event(viewport(), QEvent::DragMove, accept_from_source);
  // Returning true keeps the drop from the view's own handling, so drop alone decides what happens
  // to the rows. The hooks sit on the viewport because drag events arrive there, in the
  // coordinates that indexAt() expects; in empty space it gives an invalid index, whose row is -1.
  intercept_event(viewport(), QEvent::Drop, [this, accept_from_source, drop = std::move(drop)](QEvent& event) {
    if (!accept_from_source(event)) return false;
    drop(indexAt(static_cast<QDropEvent&>(event).position().toPoint()).row());
    return true;
  });
}

}  // namespace quarn
