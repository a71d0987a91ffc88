// The rows of a SearchList in columns. Only those in view are converted, so the list may be of any length.
#pragma once

#include <QTableView>
#include <vector>

#include "toolbox/search/search_list.h"
#include "ui/widgets/guard.h"

namespace quarn {

class SearchListView : public QTableView {
 public:
  // on_pick runs when the left button is released, and learns whether one row alone was clicked without any key.
  SearchListView(const SearchList& list, std::function<void(bool single)> on_pick);

  // To be called after each change of the list. It leaves no row current.
  void show_list();
  // Ascending.
  std::vector<std::size_t> selected_positions() const;
  std::vector<std::string> selected_paths() const;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  class Model;

  void share_width(int name_width);

  const SearchList& list_;
  std::function<void(bool single)> on_pick_;
  Model* model_;
  int name_width_;
  bool double_clicked_ = false;  // the coming release picks nothing
};

}  // namespace quarn
