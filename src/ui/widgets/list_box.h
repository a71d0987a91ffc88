// A list of GBK texts. Only the rows in view are converted or measured, so it may be of any length.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/guard.h"

namespace quarn {

// Rows whose texts are asked for when they are shown.
class LazyListModel : public QAbstractListModel {
 public:
  using TextOf = std::function<std::string(int row)>;
  using QAbstractListModel::QAbstractListModel;

  void reset(int count, TextOf text_of);
  std::string text(int row) const { return text_of_(row); }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  int count_ = 0;
  TextOf text_of_;
};

// Rows count from 0, and -1 is no row.
class ListBox : public QListView {
 public:
  explicit ListBox(const char* name, std::vector<std::string> items = {});

  // Both leave no row current or selected.
  void set_items(std::vector<std::string> items);
  void set_rows(int count, LazyListModel::TextOf text_of);
  void allow_multiple_selection() { setSelectionMode(ExtendedSelection); }

  int count() const { return model_->rowCount(); }
  std::string item(int row) const { return model_->text(row); }
  int current() const { return currentIndex().row(); }
  // Empty when no row is current.
  std::string current_item() const;
  // Selects the row alone and scrolls to it, without running on_current_change's action.
  void set_current(int row);
  // In ascending order.
  std::vector<int> selected_rows() const;
  void select_rows(const std::vector<int>& rows);

  void on_current_change(Action action);
  void on_click(Action action);
  void on_double_click(Action action);
  // Runs action when Enter is pressed on a row.
  void on_enter(Action action);
  // Lets rows be dragged from source, which may be this list. drop gets the row they were released on, or -1, and
  // finds them still selected in source.
  void accept_drags_from(ListBox* source, std::function<void(int row)> drop);

 private:
  LazyListModel* model_;
  bool setting_current_ = false;
};

}  // namespace quarn
