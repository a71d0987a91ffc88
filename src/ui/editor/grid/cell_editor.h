// The box that lies over the current cell and holds the grid's focus. It is always there, also while that cell is out
// of sight or no row is shown, so it keeps its text, caret and selection through scrolling, menus and message boxes.
#pragma once

#include "editor/input/cell_moves.h"
#include "ui/editor/grid/grid_pane.h"
#include "ui/widgets/line_box.h"
#include "ui/widgets/text_box.h"

namespace quarn {

class CellEditor {
 public:
  // The boxes belong to grid, which passes its focus on to the one in use.
  CellEditor(QWidget& grid, Document& document, const GridStyle& style);

  TextInput& box() const { return *box_; }
  std::array<TextInput*, 2> boxes() const { return {line_, memo_}; }
  bool has_typed_text() const { return typed_; }
  // Whether what has been typed differs from the cell's value.
  bool has_new_text() const { return typed_ && box_->value() != stored_text_; }

  // Shows the current cell. Typed text stays for as long as that is the same cell with the same value.
  void follow_document(PaneView view);
  void set_read_only(bool read_only);
  void place_in(GridPane& pane);

  // Enters the typed text into the document. False, after a message, when it is no value for the cell.
  bool store();
  bool can_store() const;
  void drop_typed_text() { typed_ = false; }

  // Whether the key has work to do inside the box, rather than moving to another cell.
  bool needs(MoveKey key) const;

 private:
  // Null in a column without a field.
  const Field* field() const;
  void choose_box();
  void use(TextInput& box);
  void dress(PaneView view);

  QWidget& grid_;
  Document& document_;
  const GridStyle& style_;
  LineBox* line_;
  TextBox* memo_;
  TextInput* box_;
  Cell cell_;
  std::string stored_text_;
  bool typed_ = false;
};

}  // namespace quarn
