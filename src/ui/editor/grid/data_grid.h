// The grid of a table editor: one or two panes over a Document, whose changes it follows by itself, and the box in
// which the current cell is edited. What is typed stays in that box until a move or commit() takes it.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "editor/input/cell_moves.h"
#include "ui/editor/grid/grid_hooks.h"
#include "ui/editor/grid/grid_style.h"
#include "ui/widgets/text_input.h"

class QSplitter;

namespace quarn {

class CellEditor;
class GridInput;
class GridPane;
class HeldKeys;

class DataGrid final : public QWidget, private DocumentListener {
 public:
  // Takes its font, sizes and split from the document's stored layout, which it keeps up to date.
  explicit DataGrid(Document& document);
  ~DataGrid() override;

  void add_hooks(GridHooks& hooks) { hooks_.push_back(&hooks); }

  // The user's moves, with their checks and formulas. False when the input is refused, and the cell stays current.
  bool move_to(GridPosition target);
  bool move_by(MoveKey key);
  // Takes the typed text and runs its checks and formulas, without moving. Unless that changes the text, the box keeps
  // its caret and selection. False when the input is refused.
  bool commit();

  // The box of the current cell: a TextBox named edit1 for a memo, else a LineBox named text1. It is read-only when the
  // cell is. Change its text as an edit (edit_value, replace_selection), which counts as typing.
  TextInput& activetext() const;
  bool has_typed_text() const;
  // Enters it into the document if it spells a value, but leaves its checks and formulas to the next move or commit.
  void store_typed_text();
  // Forgets what was typed, and shows the document's value.
  void drop_typed_text();

  // The hit test, for a position on the screen.
  GridHit gridkey(QPoint position) const;
  // In this widget's coordinates, in the active pane. Empty when it is out of sight.
  QRect area_of(const GridHit& place) const;
  QRect current_cell_area() const;
  // The column headers in sight, in both panes (in a record sheet, the names of the fields), in this widget's
  // coordinates. Empty when none is in sight.
  QRect header_area() const;
  void scroll_to_current();
  // The first column that the active pane shows.
  std::size_t left_column() const;

  // Whether the active pane shows records as rows, not one record as a sheet.
  bool isinbrowse() const;
  // Switches the active pane between the two.
  void changeview();
  bool is_split() const;
  // Splits the grid before that column, or removes the split.
  void splitpartition(std::size_t column);

  const GridStyle& look() const { return style_; }
  void set_background(const QColor& colour);
  // With fit_cells, rows and columns get the sizes that suit the font, and hidden columns appear again.
  void set_font_size(int points, bool fit_cells);
  void set_row_height(int pixels);
  // The height at which so many rows are in sight, but never fewer than the usual page.
  int height_for(Row rows) const;
  QSize sizeHint() const override;

  // The presses in the current cell, for the hooks to count. Entering another cell resets it.
  int textdbclick = 0;

 private:
  friend class GridInput;

  void cells_changed(Row record) override;
  void records_added(const AddedRecords& added) override;
  void rows_changed() override;
  void columns_changed() override;
  void marks_changed() override;
  void current_cell_changed() override;
  void state_changed() override;

  GridPane& active_pane() const { return *panes_[active_]; }
  void activate(GridPane& pane);
  void restore_split();
  void store_split();
  void link_panes();
  void choose_missing_widths();
  // Runs a move or a commit on the typed text.
  bool run_input(const std::function<bool()>& step);
  // Enters the typed text, unless a hook takes it or holds the step back. False when the step must not go on.
  bool take_typed_text();
  void refresh();
  void place_editor();

  Document& document_;
  GridStyle style_;
  QSplitter* splitter_;
  std::array<GridPane*, 2> panes_;
  std::size_t active_ = 1;
  std::unique_ptr<CellEditor> editor_;
  std::unique_ptr<GridInput> input_;
  HeldKeys* held_keys_;
  std::vector<GridHooks*> hooks_;
  bool input_running_ = false;
};

}  // namespace quarn
