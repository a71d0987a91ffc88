/*
 * Extends a text box with a suggestion list and a note that float at the caret. Keys, input
 * methods and drops go through handle_input, which follows up only when the text was edited; a
 * left click and an insertion with Assist go to handle_change directly. That step hides what
 * floats, repairs a split line break and calls the assist listener, unless skip_ suppresses it
 * once. The listener can answer through suggest, show_note and highlight_closed_group.
 */
#include "ui/definitions/builder/expression_box.h"

#include <utility>

#include "definitions/builder/assistant.h"
#include "platform/text/chars.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

// These keys set skip_ even when they edit nothing, so the flag can wait for a later change or
// click.
bool moves_caret(const QKeyEvent& event) {
  constexpr std::array kKeys = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down,  Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End, Qt::Key_Insert};
  return std::ranges::count(kKeys, event.key()) > 0;
}

}  // namespace

ExpressionBox::ExpressionBox(QWidget* window, std::string_view text, Listeners listeners)
    : TextBox("Edit1", text),
      listeners_(std::move(listeners)),
      highlight_(new BracketHighlight(this, BracketHighlight::Trigger::Owner, listeners_.group_shown)),
      suggestions_(new ListBox("List4")),
      note_(make_label("note", "")) {
  suggestions_->setParent(window);
  suggestions_->setFocusPolicy(Qt::NoFocus);
  suggestions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  suggestions_->on_double_click([this] { insert_suggestion(); });
  note_->setParent(window);
  note_->setFrameShape(QFrame::Box);
  note_->setMargin(4);
  note_->setAutoFillBackground(true);
  note_->setBackgroundRole(QPalette::ToolTipBase);
  note_->setForegroundRole(QPalette::ToolTipText);
  on_event(note_, QEvent::MouseButtonPress, [this] { note_->hide(); });
  hide_floating();

  // The right button leaves a highlighted group selected, for the menu's tools to work on.
  intercept_event(viewport(), QEvent::MouseButtonPress, [this](QEvent& event) {
    hide_floating();
    return static_cast<QMouseEvent&>(event).button() == Qt::RightButton;
  });
  // Edits made by code count too, which is why handle_input clears the flag just before it runs
  // the handler.
  on_edit([this] { edited_ = true; });
  // A skip that was not used up before the user left the window must not suppress assistance after
  // the return.
  on_event(window, QEvent::WindowDeactivate, [this] { skip_ = false; });
  set_caret(text.size());
}

void ExpressionBox::insertedit1value(std::string_view text, AfterInsertion after) {
  // The text goes in while a highlighted group is still selected, so that it replaces the group;
  // only then is the highlight removed.
  replace_selection(text);
  remove_highlight();
  hide_floating();
  // The text may come from another window, such as a table editor whose column header was clicked: the keys typed
  // next must still come here.
  activateWindow();
  setFocus();
  if (after == AfterInsertion::Assist) handle_change();
}

void ExpressionBox::paste_text() {
  if (const auto text = clipboard_text()) replace_selection(replace_all(*text, "\n", ""));
}

void ExpressionBox::skip_assistance() {
  skip_ = true;
  hide_floating();
}

void ExpressionBox::suggest(std::vector<std::string> offers) {
  if (offers.empty()) return;
  suggestions_->set_items(std::move(offers));
  suggestions_->set_current(0);
  const int frame = 2 * suggestions_->frameWidth();
  // The width is that of a fixed sample text, and the height fits all rows: three rows of 16
  // pixels with a frame width of 1 give 3 * 16 + 2 = 50.
  const int width = suggestions_->fontMetrics().horizontalAdvance(QStringLiteral(" AND [/D] ")) + frame;
  place_at_caret(suggestions_, {width, suggestions_->count() * suggestions_->sizeHintForRow(0) + frame});
}

void ExpressionBox::show_note(std::string_view note) {
  if (note.empty()) return;
  set_caption(note_, note);
  place_at_caret(note_, note_->sizeHint());
}

void ExpressionBox::place_at_caret(QWidget* floating, QSize size) {
  constexpr int kGap = 5;
  const QWidget* window = floating->parentWidget();
  QPoint corner = viewport()->mapTo(window, cursorRect().bottomLeft()) + QPoint(0, 2);
  // A widget that would cross the right edge moves to the left of the caret: with a window 400
  // wide, a corner at 350 and a width of 100, it starts at 350 - 100 - 5 = 245, and never below 0.
  if (corner.x() + size.width() > window->width()) corner.setX(std::max(0, corner.x() - size.width() - kGap));
  // Near the bottom the widget is cut short instead of moved up, so it does not cover the caret's
  // line.
  size.setHeight(std::min(size.height(), window->height() - corner.y()));
  floating->setGeometry({corner, size});
  floating->show();
  floating->raise();
}

void ExpressionBox::hide_floating() {
  suggestions_->hide();
  note_->hide();
}

void ExpressionBox::insert_suggestion() {
  // The highlight goes first here, so that the suggestion is not written over a highlighted group.
  remove_highlight();
  insertedit1value(offered_text(suggestions_->current_item()), AfterInsertion::Assist);
}

void ExpressionBox::handle_input(const Action& handle) {
  guarded([&] {
    edited_ = false;
    handle();
    if (edited_) handle_change();
  });
}

void ExpressionBox::handle_change() {
  // Hiding comes before the listener runs, or it would remove the suggestions just offered. The
  // edit made by complete_line_break starts no second round, since handle_input has already tested
  // edited_.
  hide_floating();
  complete_line_break();
  if (!std::exchange(skip_, false)) listeners_.assist();
}

// Keeps a carriage return before the caret paired with a line feed. With "a\rb" and the caret at
// 2, one character at 1 is replaced, giving "a\r\nb"; if the line feed already follows, both are
// replaced by the same pair, which takes the caret out of the middle. At the end of the text,
// text[at] is the terminating null, so one character is replaced.
void ExpressionBox::complete_line_break() {
  const std::string text = value();
  const std::size_t at = caret();
  if (has_selection() || at == 0 || text[at - 1] != '\r') return;
  select({at - 1, text[at] == '\n' ? kCrLf.size() : 1});
  replace_selection(kCrLf);
}

void ExpressionBox::keyPressEvent(QKeyEvent* event) {
  hide_floating();
  const bool pasting = event->matches(QKeySequence::Paste);
  // Set before handle_input, because an edit makes handle_change consume the flag within that
  // call.
  if (pasting || moves_caret(*event)) skip_ = true;
  handle_input([&] { pasting ? paste_text() : TextBox::keyPressEvent(event); });
}

void ExpressionBox::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->preeditString().isEmpty()) hide_floating();
  handle_input([&] { TextBox::inputMethodEvent(event); });
}

void ExpressionBox::dropEvent(QDropEvent* event) {
  handle_input([&] { TextBox::dropEvent(event); });
}

void ExpressionBox::mouseReleaseEvent(QMouseEvent* event) {
  TextBox::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  guarded([this] {
    // Read before handle_change, which can alter the selection through the line break repair or
    // the listener. The size counts bytes, so a double-byte character counts as two.
    const std::string selected = selected_text();
    handle_change();
    set_tip(this, selected.empty() ? "" : std::to_string(selected.size()) + "个半角字符长度"_gbk);
    if (!selected.empty()) listeners_.text_selected(selected);
  });
}

}  // namespace quarn
