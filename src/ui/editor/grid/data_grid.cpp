/*
 * Shows one document in two panes over shared style settings, with a single cell editor that lies
 * in the active pane. Document events end in refresh(), which brings editor and panes up to date.
 * Moves and commits go through run_input(), which first disposes of typed text and then runs the
 * step. Font size, row height, split and views are kept in the document's layout, where the
 * constructor first puts them into a usable range.
 */
#include "ui/editor/grid/data_grid.h"

#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>

#include "editor/input/protection.h"
#include "ui/editor/grid/cell_editor.h"
#include "ui/editor/grid/grid_input.h"
#include "ui/widgets/held_keys.h"
#include "ui/widgets/layouts.h"

namespace quarn {
namespace {

constexpr int kDefaultFontSize = 12;
constexpr int kLargestFontSize = 200;
constexpr Row kRowsAtOpening = 20;
// Bounds the row count before height_for() converts it to int and multiplies it.
constexpr Row kMoreRowsThanAnyScreen = 10000;
constexpr int kLeastWidthAtOpening = 640;
constexpr int kUnboundColumnBytes = 8;
// What each pane adds to the stored view while it shows the record sheet.
constexpr int kSheetBits[] = {2, 1};

}  // namespace

DataGrid::DataGrid(Document& document) : document_(document), held_keys_(new HeldKeys(this)) {
  setObjectName("Grid1");
  EditorLayout& stored = document.accessory.layout;
  // A stored 0 becomes 12 and a stored 300 becomes 200. The corrected values are written back to
  // the layout, so later code can use them unchecked.
  stored.font_size = stored.font_size > 0 ? std::min(stored.font_size, kLargestFontSize) : kDefaultFontSize;
  style_.font = font();
  style_.font.setPointSize(stored.font_size);
  if (stored.row_height <= 0) stored.row_height = style_.natural_row_height();
  style_.row_height = stored.row_height = std::min(stored.row_height, screen()->size().height() / 2);
  // Natural widths depend on the font, so this follows the font setup.
  choose_missing_widths();

  const auto shifted = [this] { place_editor(); };
  panes_ = {new GridPane("left_pane", document, style_, shifted),
            new GridPane("right_pane", document, style_, shifted)};
  editor_ = std::make_unique<CellEditor>(*this, document, style_);
  input_ = std::make_unique<GridInput>(*this);
  splitter_ = splitter(Qt::Horizontal, {panes_[0], grow(panes_[1])});
  setLayout(vbox({splitter_}));
  layout()->setContentsMargins({});
  // Gives layout.split a value, which is_split() reads without a test. It must therefore run
  // before the first refresh.
  restore_split();
  link_panes();

  // Registered last, so that events find the panes and the editor in place.
  document.add_listener(*this);
  refresh();
}

// The boxes and panes go while the members that their events reach are still there.
DataGrid::~DataGrid() {
  document_.remove_listener(*this);
  hide();
  // place_in() may have made a box the child of a pane's viewport. Deleting the splitter first
  // would delete that box with it and leave its pointer dangling.
  for (TextInput* box : editor_->boxes()) delete box->widget();
  delete splitter_;
}

// The typed text is dealt with first. If it is refused, the move is not tried and the result is
// false.
bool DataGrid::move_to(GridPosition target) {
  return run_input([&] { return move_cell(document_, target); });
}

bool DataGrid::move_by(MoveKey key) { return move_to(target_of(document_, key)); }

bool DataGrid::commit() {
  return run_input([this] { return commit_cell(document_); });
}

bool DataGrid::run_input(const std::function<bool()>& step) {
  return held_keys_->hold_during([&] {
    bool accepted = false;
    {
      // While this is set, refresh() leaves the read-only state alone and store_typed_text() does
      // nothing. It is reset before the refresh below, which then sets that state.
      const QScopedValueRollback running(input_running_, true);
      accepted = take_typed_text() && step();
    }
    refresh();
    // Brings the cell whose input or move was refused back into view.
    if (!accepted) scroll_to_current();
    return accepted;
  });
}

bool DataGrid::take_typed_text() {
  if (editor_->has_new_text()) {
    const std::string text = editor_->box().value();
    // Loops over a copy, so a hook may add or remove hooks meanwhile. The first one that holds or
    // takes the text ends the loop: Held keeps it in the box and fails the input, while Taken
    // drops it without entering it in the cell.
    for (GridHooks* hooks : std::vector(hooks_)) {
      const TypedTextUse use = hooks->typed_text_leaving(text);
      if (use == TypedTextUse::Held) return false;
      if (use == TypedTextUse::Taken) {
        editor_->drop_typed_text();
        return true;
      }
    }
  }
  return editor_->store();
}

void DataGrid::store_typed_text() {
  // Tests with can_store() beforehand, so text that is no value for the cell stays in the box
  // without a message.
  if (input_running_ || !has_typed_text() || !editor_->can_store()) return;
  run_input([] { return true; });
}

TextInput& DataGrid::activetext() const { return editor_->box(); }

bool DataGrid::has_typed_text() const { return editor_->has_typed_text(); }

void DataGrid::drop_typed_text() {
  editor_->drop_typed_text();
  // With the typed mark gone, the refresh puts the cell's stored value back into the box.
  refresh();
}

// Takes a position in screen coordinates. The left pane is skipped while it is collapsed, and a
// default hit is returned when neither pane has a part there.
GridHit DataGrid::gridkey(QPoint position) const {
  for (const GridPane* pane : panes_) {
    if (pane == panes_[0] && !is_split()) continue;
    const GridHit hit = pane->part_at(pane->viewport()->mapFromGlobal(position)).place;
    if (hit.part != GridPart::Outside) return hit;
  }
  return {};
}

QRect DataGrid::area_of(const GridHit& place) const {
  return active_pane().area_of(place).translated(active_pane().viewport()->mapTo(this, QPoint()));
}

QRect DataGrid::header_area() const {
  QRect area;
  for (const GridPane* pane : panes_) {
    if (pane == panes_[0] && !is_split()) continue;
    const QPoint offset = pane->viewport()->mapTo(this, QPoint());
    for (const PlacedPart& part : pane->parts()) {
      // Clipped to the viewport, so a header that is partly scrolled away counts just with its
      // visible part. The result is empty when no header shows.
      if (part.place.part == GridPart::Header) area |= (part.area & pane->viewport()->rect()).translated(offset);
    }
  }
  return area;
}

QRect DataGrid::current_cell_area() const {
  return area_of({GridPart::Cell, document_.current_row(), document_.current().column});
}

void DataGrid::scroll_to_current() {
  active_pane().scroll_to_current();
  // A list beside a record sheet follows it from record to record.
  GridPane& other = *panes_[1 - active_];
  if (!is_split() || isinbrowse() || other.view() != PaneView::List) return;
  // Scrolling to the current cell may also move the list sideways, so the old horizontal position
  // is put back and the list follows by rows alone.
  const int across = other.scroll_position().across;
  other.scroll_to_current();
  other.scroll_to({other.scroll_position().down, across});
}

std::size_t DataGrid::left_column() const {
  const std::vector<std::size_t> columns = unhidden_columns(document_);
  const std::size_t across = active_pane().scroll_position().across;
  // Scroll positions count unhidden columns. With columns 0 to 4 and column 1 hidden, position 2
  // means column 3.
  return across < columns.size() ? columns[across] : 0;
}

bool DataGrid::isinbrowse() const { return active_pane().view() == PaneView::List; }

void DataGrid::changeview() {
  active_pane().set_view(isinbrowse() ? PaneView::RecordSheet : PaneView::List);
  store_split();
  document_.set_changed();
  refresh();
}

// The position is the width of the left pane, so 0 means that it is collapsed.
bool DataGrid::is_split() const { return document_.accessory.layout.split->position > 0; }

void DataGrid::splitpartition(std::size_t column) {
  const bool was_split = is_split();
  const ScrollPosition before = panes_[1]->scroll_position();
  const QRect header = panes_[1]->area_of({GridPart::Header, kNoRow, column});
  // An existing split is removed, whatever the column. A new one needs a visible header and a
  // column right of the leftmost, or the left pane would have nothing to show.
  const bool splits = !was_split && column > left_column() && !header.isEmpty();
  // The left pane's own vertical scroll bar takes up room, so its width is added to that of the
  // columns before the split.
  const int position = splits ? header.left() + panes_[0]->verticalScrollBar()->sizeHint().width() : 0;
  if (was_split || splits) splitter_->setSizes({position, std::max(1, width() - splitter_->handleWidth() - position)});
  active_ = 1;
  store_split();
  refresh();
  if (!splits) return;

  const std::vector<std::size_t> columns = unhidden_columns(document_);
  // The left pane takes over the old view, and the right one starts at the chosen column. Its
  // index is looked up among the unhidden columns: with 0, 2, 3 and 4 unhidden, column 3 has index
  // 2.
  panes_[0]->scroll_to(before);
  panes_[1]->scroll_to({before.down, static_cast<int>(std::ranges::find(columns, column) - columns.begin())});
}

void DataGrid::set_background(const QColor& colour) {
  style_.background = colour;
  refresh();
}

void DataGrid::set_font_size(int points, bool fit_cells) {
  style_.font.setPointSize(points);
  document_.accessory.layout.font_size = points;
  if (fit_cells) {
    set_row_height(style_.natural_row_height());
    for (std::size_t column = 0; column < document_.columns().size(); ++column) {
      // Zero marks a width as missing. The notification below also reaches this grid, whose
      // columns_changed() fills in natural widths for the new font.
      document_.column(column).width = 0;
      document_.column(column).hidden = false;
    }
  }
  document_.notify(&DocumentListener::columns_changed);
}

void DataGrid::set_row_height(int pixels) {
  style_.row_height = document_.accessory.layout.row_height = pixels;
  refresh();
}

int DataGrid::height_for(Row rows) const {
  // Five rows count as 20 and 50000 as 10000.
  const int counted = static_cast<int>(std::clamp(rows, kRowsAtOpening, kMoreRowsThanAnyScreen));
  return style_.natural_row_height() + counted * style_.row_height +
         panes_[1]->horizontalScrollBar()->sizeHint().height();
}

QSize DataGrid::sizeHint() const {
  const int scroll_bar = panes_[1]->verticalScrollBar()->sizeHint().width();
  int width = splitter_->handleWidth() + style_.selector_width() + scroll_bar;
  for (const std::size_t column : unhidden_columns(document_)) width += document_.column(column).width;
  return {std::max(width, kLeastWidthAtOpening), height_for(kRowsAtOpening)};
}

void DataGrid::cells_changed(Row) { refresh(); }

void DataGrid::records_added(const AddedRecords&) { refresh(); }

void DataGrid::rows_changed() {
  refresh();
  scroll_to_current();
}

void DataGrid::columns_changed() {
  // Runs before the refresh, since new columns may still lack a width.
  choose_missing_widths();
  refresh();
}

void DataGrid::marks_changed() { refresh(); }

void DataGrid::current_cell_changed() {
  textdbclick = 0;
  refresh();
  scroll_to_current();
}

void DataGrid::state_changed() { refresh(); }

void DataGrid::activate(GridPane& pane) {
  if (&pane == &active_pane()) return;
  active_ = 1 - active_;
  store_split();
  refresh();
}

void DataGrid::restore_split() {
  EditorLayout::Split stored = document_.accessory.layout.split.value_or(EditorLayout::Split{});
  stored.position = std::clamp(stored.position, 0, screen()->size().width() / 2);
  // The left pane can be active only while it has a width. Otherwise the editor would lie in a
  // collapsed pane.
  active_ = stored.position > 0 && stored.active_pane == 0 ? 0 : 1;
  document_.accessory.layout.split = stored;
  for (std::size_t pane = 0; pane < panes_.size(); ++pane) {
    panes_[pane]->set_view(stored.view & kSheetBits[pane] ? PaneView::RecordSheet : PaneView::List);
  }
  splitter_->setCollapsible(0, true);
  splitter_->setCollapsible(1, false);
  splitter_->setSizes({stored.position, 1});
  on_signal(splitter_, &QSplitter::splitterMoved, this, [this] {
    store_split();
    // Dragging the splitter to the left edge collapses the left pane, so the right one takes over.
    if (!is_split()) activate(*panes_[1]);
  });
}

void DataGrid::store_split() {
  EditorLayout::Split split{.position = splitter_->sizes().front(), .active_pane = static_cast<int>(active_)};
  for (std::size_t pane = 0; pane < panes_.size(); ++pane) {
    // A record sheet on the left alone gives 2, on the right alone 1, and on both sides 3.
    // restore_split() tests the same bits.
    if (panes_[pane]->view() == PaneView::RecordSheet) split.view += kSheetBits[pane];
  }
  document_.accessory.layout.split = split;
}

// Two lists side by side show the same rows.
void DataGrid::link_panes() {
  for (std::size_t pane = 0; pane < panes_.size(); ++pane) {
    GridPane* leader = panes_[pane];
    GridPane* follower = panes_[1 - pane];
    // Each pane leads the other. This does not go on for ever, because a scroll bar that is set to
    // the value it already has emits no signal.
    on_signal(leader->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, leader, follower] {
      if (!is_split() || leader->view() != PaneView::List || follower->view() != PaneView::List) return;
      follower->verticalScrollBar()->setValue(leader->scroll_position().down);
    });
  }
}

void DataGrid::choose_missing_widths() {
  for (std::size_t position = 0; position < document_.columns().size(); ++position) {
    GridColumn& column = document_.column(position);
    // Widths above zero are kept, apart from the cap at the screen's width. A column without a
    // field is measured as a text field of kUnboundColumnBytes.
    if (column.width <= 0) {
      column.width = style_.natural_width(column.bound() ? document_.table().field(column.field)
                                                         : Field::text("", kUnboundColumnBytes));
    }
    column.width = std::min(column.width, screen()->size().width());
  }
}

void DataGrid::refresh() {
  // The order matters: italics are prepared before the editor and panes use them, the editor
  // learns its cell before its read-only state is set, and it is placed last, by the refreshed
  // pane.
  prepare_italics(document_);
  editor_->follow_document(active_pane().view());
  for (GridPane* pane : panes_) pane->refresh();
  // While a move runs, the formulas on which the answer depends have yet to finish.
  if (!input_running_) editor_->set_read_only(activetextisreadonlyornot(document_));
  place_editor();
}

void DataGrid::place_editor() { editor_->place_in(active_pane()); }

}  // namespace quarn
