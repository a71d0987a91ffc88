// The bar above an editor's grid in which the user searches one column, or filters by it.
#pragma once

#include <vector>

#include "editops/row_search.h"
#include "ui/editor/editor_feature.h"
#include "ui/editor/lists/drop_down_list.h"

class QPushButton;

namespace quarn {

class EditorWindow;
class LineBox;
class OptionGroup;

class SearchBar final : public EditorFeature {
 public:
  explicit SearchBar(EditorWindow& window);

  // Shows the bar for the current column or, in a table of elements, for their names. Hides it if it is shown.
  void findsomeone();
  // False when the bar is hidden, or searches that column already.
  bool switch_column(std::size_t column);

  void columns_changed() override;

 private:
  void set_up_box();
  void start_in(std::size_t column);
  void show_state();
  void text_edited();
  void enter_pressed();
  bool searches_names() const;
  void offer_values();
  DropDownClient list_client();
  DropDownList& list() const;
  void run();
  void filter();
  void show_result(std::optional<SearchHit> hit);

  EditorWindow& window_;
  Document& document_;
  RowSearch search_;
  LineBox* box_;
  QPushButton* button_;
  OptionGroup* modes_;
  QWidget* bar_;
  std::vector<int> list1checkstr_;  // the rows of the drop-down list that the last filter was made of
  bool pressed_on_selection_ = false;
};

}  // namespace quarn
