/*
 * Edits the current cell in one of two boxes: a text box for memo fields and a line box for
 * everything else. follow_document() chooses the box, styles it and loads the cell's text, and
 * place_in() then lays it over the cell in the given pane. Both boxes set typed_ on an edit, and
 * stored_text_ keeps the value they were loaded with, so the two together tell whether store() has
 * anything to enter.
 */
#include "ui/editor/grid/cell_editor.h"

#include "editor/input/cell_text.h"
#include "editor/input/protection.h"
#include "ui/editor/grid/grid_painter.h"
#include "ui/widgets/controls.h"

namespace quarn {
namespace {

// A hidden box would lose the focus.
constexpr QRect kOutOfSight(-100, -100, 10, 10);

// Keeps its selection when it loses the focus.
class CellLineBox final : public LineBox {
 public:
  CellLineBox() : LineBox("text1") {}

 protected:
  // The base class may change the selection while it handles the event, so it is read before and
  // put back after.
  void focusOutEvent(QFocusEvent* event) override {
    const ByteRange kept = selection();
    LineBox::focusOutEvent(event);
    if (selection() != kept) select(kept);
  }
};

bool caret_can_move(const TextBox& box, QTextCursor::MoveOperation direction) {
  // textCursor() returns a copy, so this tries the move without touching the visible caret.
  return box.textCursor().movePosition(direction);
}

}  // namespace

// box_ can start as line_ because it is declared after it. Both boxes exist from the start, and
// use() switches between them.
CellEditor::CellEditor(QWidget& grid, Document& document, const GridStyle& style)
    : grid_(grid),
      document_(document),
      style_(style),
      line_(new CellLineBox),
      memo_(new TextBox("edit1")),
      box_(line_) {
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo_->document()->setDocumentMargin(2);
  memo_->setMinimumSize(1, 1);
  for (TextInput* box : boxes()) {
    box->widget()->setParent(&grid);
    box->on_edit([this] { typed_ = true; });
  }
  memo_->hide();
  grid.setFocusProxy(line_);
}

void CellEditor::follow_document(PaneView view) {
  const Cell current = document_.current();
  const bool moved = current != cell_;
  cell_ = current;
  // Comes before the texts are compared, because box_ may change here and the new box can still
  // hold the text of an earlier cell.
  choose_box();
  dress(view);

  std::string text = field() ? cell_text(document_, cell_) : std::string();
  // With "12" stored and "15" typed, a refresh that still finds "12" keeps the "15". If the
  // document now holds "20", the box takes that and the typed text is lost.
  if (typed_ && !moved && text == stored_text_) return;
  stored_text_ = std::move(text);
  if (moved || box_->value() != stored_text_) {
    box_->set_value(stored_text_);
    box_->select({0, view == PaneView::List ? stored_text_.size() : 0});
  }
  // Cleared after set_value(), so that an edit reported during loading does not count as typing.
  typed_ = false;
}

void CellEditor::set_read_only(bool read_only) {
  // The line box also serves cells without a field, which cannot be typed into. The memo box is
  // used for memo fields alone and needs no such test.
  line_->setReadOnly(read_only || !field());
  if (memo_->isReadOnly() != read_only) memo_->set_read_only(read_only);
}

void CellEditor::place_in(GridPane& pane) {
  QWidget* widget = box_->widget();
  if (widget->parentWidget() != pane.viewport()) {
    // Qt hides a widget that gets a new parent, and it loses the focus, so both are restored.
    const bool had_focus = widget->hasFocus();
    widget->setParent(pane.viewport());
    widget->show();
    if (had_focus) widget->setFocus();
  }
  const QRect area = pane.area_of({GridPart::Cell, document_.current_row(), cell_.column});
  widget->setGeometry(area.isEmpty() ? kOutOfSight : area);
}

bool CellEditor::store() {
  // Text typed back to the stored value is not entered again. After a refusal typed_ stays set, so
  // the input is kept for correction.
  if (has_new_text() && !enter_text(document_, box_->value())) return false;
  typed_ = false;
  return true;
}

bool CellEditor::can_store() const { return field() && parse_cell_text(*field(), box_->value()); }

bool CellEditor::needs(MoveKey key) const {
  const ByteRange selection = box_->selection();
  const std::size_t size = box_->value().size();
  // As on entering the cell, or when it is empty.
  if (selection.length == size) return false;
  // In "abc" with the caret at the end, Left stays in the box because 3 > 0, while Right leaves
  // the cell because 3 < 3 fails.
  switch (key) {
    case MoveKey::Left:
      return selection.end() > 0;
    case MoveKey::Right:
      return selection.start < size;
    case MoveKey::Up:
      return box_ == memo_ && caret_can_move(*memo_, QTextCursor::Up);
    case MoveKey::Down:
      return box_ == memo_ && caret_can_move(*memo_, QTextCursor::Down);
    case MoveKey::Enter:
      return box_ == memo_ && !memo_->isReadOnly();
    default:
      return false;
  }
}

const Field* CellEditor::field() const {
  if (cell_.record == kNoRow || cell_.column >= document_.columns().size()) return nullptr;
  const GridColumn& column = document_.column(cell_.column);
  return column.bound() ? &document_.table().field(column.field) : nullptr;
}

void CellEditor::choose_box() {
  const Field* edited = field();
  if (edited && edited->is_memo()) return use(*memo_);
  use(*line_);
  // Logical merely stands in for a missing field: it is neither Text nor Number, so no byte limit
  // applies. Both settings are renewed on every call because one line box serves all columns.
  const ValueType type = edited ? edited->value_type() : ValueType::Logical;
  line_->set_byte_limit(type == ValueType::Text ? edited->width : TextInput::kNoLimit);
  line_->set_alphabet(type == ValueType::Number ? "0123456789.+- " : "");
}

void CellEditor::use(TextInput& box) {
  if (box_ == &box) return;
  QWidget* before = std::exchange(box_, &box)->widget();
  // Asks the window for its focus widget, which is also known while the window is inactive. The
  // old box is hidden last, once the focus has moved on.
  const bool had_focus = before->window()->focusWidget() == before;
  box.widget()->show();
  grid_.setFocusProxy(box.widget());
  if (had_focus) box.widget()->setFocus();
  before->hide();
}

void CellEditor::dress(PaneView view) {
  QFont font = style_.font;
  // Relies on prepare_italics(), which the grid's refresh() calls beforehand.
  font.setItalic(field() && editdbfgriddynamicfont(document_, cell_));
  box_->widget()->setFont(font);
  set_background(box_->widget(), field() ? cell_background(document_, style_, cell_) : style_.background);
  set_text_colour(box_->widget(), field() ? cell_text_colour(document_, cell_) : QColor(Qt::black));
  if (field()) line_->setAlignment(cell_alignment(document_, cell_.column, view));
}

}  // namespace quarn
