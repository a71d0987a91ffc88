// What helps the user type in an editor: the lists of values and of element names, for its cells and its search box.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/editor/editor_feature.h"
#include "ui/editor/lists/drop_down_list.h"

namespace quarn {

class EditorWindow;

class TypingAids final : public EditorFeature {
 public:
  explicit TypingAids(EditorWindow& window);

  // These two ask for the definitions of the quick-input lists, and for the source record set.
  void inputmissle();
  void configsourcerecord();

  // Drops down the values for the current cell, leaving the focus there. False when it has none to offer.
  bool createeditdmlist();
  DropDownList& list() const { return *list_; }

  // For the search box, client.box. Drops down the values that the column has in the shown rows, or its quick-input
  // list, and gives the list the focus. A memo or name column has no such list.
  void show_search_values(std::size_t column, DropDownClient client);
  // Looks typed up among the table's own names, and has the client pick a single match or lets the user choose.
  void show_search_names(std::string_view typed, DropDownClient client);

  void opening() override;
  void look_changed() override;
  void current_cell_changed() override;
  bool key_pressed(const QKeyEvent& key) override;
  void cell_text_edited() override;
  // A name or code typed into a name column that the source record set serves is looked up there, whichever way the
  // cell is left: one match fills the row, several are offered, none puts the cell's value back.
  TypedTextUse typed_text_leaving(std::string_view text) override;

 private:
  // Alt+Up and Alt+Down.
  void ctrljpoplist();
  // Enter in a name cell; true when the key is used up.
  bool look_up_entered_name();
  // Looks typed up in the source record set, for the current cell.
  void showxmdmlist(std::string_view typed);
  void offer_names(NameMatches matches, DropDownClient client, const QRect& place);
  // Picks fill the current row from the source.
  DropDownClient element_picker();
  bool looks_up_names() const;
  void take_element(Row record);
  void take_value(const DropDownRow& row);
  void restore_cell();
  QRect cell_place() const;
  QRect place_of(const QWidget& box) const;

  EditorWindow& window_;
  Document& document_;
  DropDownList* list_;
  bool erasing_ = false;  // the last key was Delete or Backspace
};

}  // namespace quarn
