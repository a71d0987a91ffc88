/*
 * Shows rows below or above a box, and turns keys and clicks into picking, paging, searching or
 * escaping. open() must come first: it stores the rows, the client and the place, which the other
 * methods use without checking. New rows go through show_rows(), which fills the list, sizes it
 * and then sets the current row. Picking goes through activate(), which closes the list before it
 * calls the client.
 */
#include "ui/editor/lists/drop_down_list.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kRowsInSight = 13;
constexpr int kMargin = 2;
// Beside the place that it drops from, so that the beginnings of the cells below stay in sight.
constexpr int kIndent = 10;

std::string tip_for(const DropDownRows& rows, bool multiple) {
  if (rows.holds_names()) return {};
  return multiple ? "1：按住CTRL键或SHIFT键点击列表内容可多选过滤 2：快捷挂弹列表弹出键ALT+向上或向下光标键"_gbk
                  : "1：定位列表内容时可用拼音代码/按方向键 2：快捷挂弹列表弹出键ALT+向上或向下光标键"_gbk;
}

}  // namespace

DropDownList::DropDownList(QWidget& window) : ListBox("List1") {
  setParent(&window);
  hide();
  setFrameStyle(Box | Plain);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // An active input method would compose the letters instead of letting them arrive as the key
  // presses that press_character() reads.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  intercept_event(this, QEvent::KeyPress, [this](QEvent& event) { return press_key(static_cast<QKeyEvent&>(event)); });
  on_event(this, QEvent::FocusOut, [this] { hide(); });
  on_click([this] { click_row(); });
  on_double_click([this] { activate(current()); });
  on_current_change([this] {
    if (objpointer_.selection_changed) objpointer_.selection_changed();
  });
}

void DropDownList::open(DropDownRows rows, DropDownClient client, const QRect& place,
                        std::optional<std::size_t> current) {
  rows_ = std::move(rows);
  objpointer_ = std::move(client);
  place_ = place;
  const bool multiple = objpointer_.selection_changed && !rows_->holds_names();
  setSelectionMode(multiple ? ExtendedSelection : SingleSelection);
  set_tip(this, tip_for(*rows_, multiple));
  show_rows(current ? static_cast<int>(*current) : -1);
  show();
  raise();
}

void DropDownList::escape() {
  close_list();
  // A copy, since the callback may call open(), which replaces objpointer_.
  if (const Action escaped = objpointer_.escaped) escaped();
}

std::vector<DropDownRow> DropDownList::take_selection() {
  std::vector<DropDownRow> taken;
  // close_list() sets SingleSelection, so nothing is taken after a pick or Escape. Losing the
  // focus just hides the list and keeps the selection.
  if (selectionMode() != ExtendedSelection) return taken;
  for (const int row : selected_rows()) {
    if (!rows_->selectxm()[row].turns_page()) taken.push_back(rows_->selectxm()[row]);
  }
  setSelectionMode(SingleSelection);
  return taken;
}

void DropDownList::focusInEvent(QFocusEvent* event) {
  // Must be read before the base call. Without the reset below, Enter would pick the first row
  // rather than escape.
  const bool had_current = current() >= 0;
  ListBox::focusInEvent(event);
  if (!had_current) set_current(-1);
}

bool DropDownList::press_key(const QKeyEvent& key) {
  const bool extends_selection = key.modifiers() & Qt::ShiftModifier;
  switch (key.key()) {
    case Qt::Key_Escape:
      escape();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (current() < 0) {
        escape();
      } else {
        activate(current());
      }
      return true;
    case Qt::Key_PageDown:
      // With Shift, or when there is no page to turn to, the key is left to the view.
      return !extends_selection && turn_page(DropDownRowKind::NextPage);
    case Qt::Key_PageUp:
      return !extends_selection && turn_page(DropDownRowKind::PreviousPage);
    case Qt::Key_Up:
    case Qt::Key_Down:
      rows_->forget_letters();
      return false;
    case Qt::Key_Left:
    case Qt::Key_Right:
      return true;
    default:
      // toLatin1() gives 0 for a character outside Latin-1, which press_character() turns down
      // along with control characters.
      return key.text().size() == 1 && press_character(key.text().front().toLatin1());
  }
}

bool DropDownList::press_character(char character) {
  if (character <= ' ' || character > '~') return false;
  if (!rows_->holds_names()) {
    if (rows_->type_letter(character)) show_rows(static_cast<int>(rows_->first_listed()));
  } else if (character >= '0' && character <= '9') {
    if (const std::optional<std::size_t> row = rows_->row_of_digit(character - '0')) activate(static_cast<int>(*row));
  }
  return true;
}

void DropDownList::click_row() {
  if (isHidden() || current() < 0) return;
  rows_->forget_letters();
  const DropDownRow& row = rows_->selectxm()[current()];
  if (selectionMode() == ExtendedSelection) {
    // In a multiple selection a click just selects, but on this row it selects the listed values
    // that are not empty.
    if (row.kind == DropDownRowKind::NonEmptyValues) select_non_empty_values();
  } else if (objpointer_.click_picks || row.turns_page()) {
    activate(current());
  }
}

void DropDownList::select_non_empty_values() {
  std::vector<int> chosen;
  for (int index = 0; index < count(); ++index) {
    const DropDownRow& row = rows_->selectxm()[index];
    if (row.kind == DropDownRowKind::Value && !row.value.empty()) chosen.push_back(index);
  }
  select_rows(chosen);
  scrollToTop();
}

void DropDownList::activate(int index) {
  // When a single click picks, it has already hidden the list, and the double click that may
  // follow must not pick again.
  if (isHidden() || index < 0) return;
  // Copies, since the client may open the list again.
  const DropDownRow row = rows_->selectxm()[index];
  const auto pick = objpointer_.pick;
  if (row.turns_page()) {
    turn_page(row.kind);
  } else {
    close_list();
    pick(row);
  }
}

bool DropDownList::turn_page(DropDownRowKind direction) {
  if (!rows_->turn_page(direction)) return false;
  // Enter, pressed again and again, leafs on through the names.
  const bool on_last_row = rows_->holds_names() && direction == DropDownRowKind::NextPage;
  show_rows(on_last_row ? static_cast<int>(rows_->selectxm().size()) - 1 : 0);
  return true;
}

void DropDownList::close_list() {
  setSelectionMode(SingleSelection);
  // The focus moves first, because Qt passes it on to some other widget when the one that has it
  // is hidden.
  objpointer_.box->setFocus();
  hide();
}

void DropDownList::show_rows(int current) {
  std::vector<std::string> texts;
  // One text for each row, so that an index in the list is also an index in selectxm().
  for (const DropDownRow& row : rows_->selectxm()) texts.push_back(row.text);
  set_items(std::move(texts));
  editdbflocatelist1();
  set_current(current);
}

void DropDownList::editdbflocatelist1() {
  const QSize room = parentWidget()->size();
  // An empty list has no row to measure, so it gets the font's height and room for one row.
  const int row_height = std::max(sizeHintForRow(0), fontMetrics().height());
  const int wanted = std::clamp(count(), 1, kRowsInSight) * row_height + 2 * frameWidth();
  const int above = place_.top() - kMargin;
  const int below = room.height() - place_.bottom() - 2 * kMargin;
  // With 236 wanted, a room 400 high and a place from 300 to 320, there are 298 above and 76
  // below, so the list opens upwards with its top at 64. When neither side is enough, it shrinks
  // to the larger one.
  const bool opens_upwards = wanted > below && above > below;
  const int height = std::min(wanted, opens_upwards ? above : below);
  const int top = opens_upwards ? place_.top() - height : place_.bottom() + kMargin;

  const int width = std::min(place_.width() + verticalScrollBar()->sizeHint().width() + kIndent, room.width());
  // In a room 400 wide, a list of 105 for a place at 300 would end at 415, so it goes to the left,
  // at 185.
  const bool opens_leftwards = place_.left() + kIndent + width > room.width();
  const int left = opens_leftwards ? std::max(place_.left() - kIndent - width, 0) : place_.left() + kIndent;
  setGeometry(left, top, width, height);
}

}  // namespace quarn
