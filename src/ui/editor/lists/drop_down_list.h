// The list that drops down from an editor's cell or search box, and its keys and clicks.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "editor/lists/drop_down_rows.h"
#include "ui/widgets/list_box.h"

namespace quarn {

// The box that the list serves while it is open.
struct DropDownClient {
  QWidget* box = nullptr;  // gets the focus back
  // Is given the row that the user has picked, which is never a page row, once the list has closed.
  std::function<void(const DropDownRow&)> pick;
  Action escaped;            // the list has been closed by Escape
  bool click_picks = false;  // a single click is enough
  // When this is set several rows may be selected, and it runs each time that the user changes the selection.
  Action selection_changed;
};

class DropDownList final : public ListBox {
 public:
  // It floats over window, and is hidden until it is opened and again when it loses the focus.
  explicit DropDownList(QWidget& window);

  // Shows rows, without taking the focus, below a place in the window, or above it when there is more room there. The
  // current row is the one that Enter picks; with none, Enter closes the list as Escape does.
  void open(DropDownRows rows, DropDownClient client, const QRect& place, std::optional<std::size_t> current = 0);
  // Closes the list as Escape does.
  void escape();
  // The names, values and emptiness rows that are selected in a multiple selection, which this ends. It outlasts the
  // hiding of the list.
  std::vector<DropDownRow> take_selection();

 protected:
  // A list opened on no row stays so, although a view makes its first row current when it gets the focus.
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool press_key(const QKeyEvent& key);
  bool press_character(char character);
  void click_row();
  void select_non_empty_values();
  void activate(int index);
  bool turn_page(DropDownRowKind direction);
  void close_list();
  void show_rows(int current);
  void editdbflocatelist1();

  std::optional<DropDownRows> rows_;
  DropDownClient objpointer_;  // whom it serves
  QRect place_;
};

}  // namespace quarn
