/*
 * Sorts keyboard and input method events into kinds of edit and asks key_is_admitted whether each
 * may touch the text at the selection. It also turns byte positions into cursor positions for
 * edits made by other code, which go through insert and replace_everywhere without that check.
 * Both depend on p0(), which is either the live selection start or a held cursor that Qt moves
 * along as text before it changes.
 */
#include "ui/scripts/script_box.h"

#include <QKeyEvent>
#include <QMimeData>

#include "scripts/editing/script_texts.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

// Nothing for a key that moves, selects, undoes or uses the clipboard.
std::optional<EditingKey> editing_key(const QKeyEvent& event) {
  const auto is_one_of = [&event](std::initializer_list<QKeySequence::StandardKey> keys) {
    return std::ranges::any_of(keys, [&event](auto key) { return event.matches(key); });
  };
  if (is_enter_key(event)) return EditingKey::Enter;
  // Backspace counts with whatever modifiers are down, so deleting a whole word backwards is
  // checked too.
  if (event.key() == Qt::Key_Backspace || event.matches(QKeySequence::DeleteCompleteLine)) return EditingKey::Backspace;
  if (is_one_of({QKeySequence::Delete, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine})) {
    return EditingKey::Delete;
  }
  const bool types = !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
  // Ctrl alone marks a shortcut. Ctrl together with Alt still counts as typing, because AltGr
  // characters can arrive that way.
  if (types && event.modifiers() != Qt::ControlModifier) return EditingKey::Character;
  return std::nullopt;
}

}  // namespace

ScriptBox::ScriptBox(std::string_view script) : TextBox("edittext", script) {
  // Dragged text would get past the protection.
  setAcceptDrops(false);
  // In a scroll area the viewport receives the drops, so it has to refuse them as well.
  viewport()->setAcceptDrops(false);
}

QTextCursor ScriptBox::cursor_at_selection_start() const {
  QTextCursor cursor = textCursor();
  cursor.setPosition(cursor.selectionStart());
  return cursor;
}

std::size_t ScriptBox::p0() const {
  return held_p0_.isNull() ? selection().start : byte_position(value(), held_p0_.position(), LineEnds::Exact);
}

void ScriptBox::insert(std::string_view text, AtBlock at_block) {
  const ScriptEdit edit = addedittext(value(), p0(), text, at_block);
  // Selecting the range to be removed first lets one replacement both delete and insert; a removed
  // length of 0 makes it a plain insertion.
  select({edit.start, edit.removed});
  replace_selection(edit.inserted);
}

void ScriptBox::replace_everywhere(std::string_view sought, std::string_view replacement, Case letters) {
  const std::string text = value();
  // The held place is the length of the text before it after replacement. With "ab ab ab" held at
  // 6 and "ab" becoming "xyz", the part "ab ab " grows to 8 bytes, so the position moves to 8.
  const std::size_t held = replace_all(text.substr(0, p0()), sought, replacement, letters).size();
  edit_value(replace_all(text, sought, replacement, letters));
  if (!held_p0_.isNull()) held_p0_.setPosition(qt_position(value(), held, LineEnds::Exact));
}

void ScriptBox::reveal(ByteRange range) {
  // Starting from the end makes the box scroll upwards to the range, which brings it to the top
  // edge rather than the bottom.
  moveCursor(QTextCursor::End);
  select(range);
}

bool ScriptBox::prepare_for(EditingKey key) {
  const ByteRange selected = selection();
  if (!key_is_admitted(value(), selected.start, selected.length, key)) return false;
  if (key == EditingKey::Character || key == EditingKey::Enter) setTextCursor(cursor_at_selection_start());
  return true;
}

void ScriptBox::keyPressEvent(QKeyEvent* event) {
  guarded([&] {
    const std::optional<EditingKey> key = editing_key(*event);
    if (!key || prepare_for(*key)) TextBox::keyPressEvent(event);
  });
}

void ScriptBox::inputMethodEvent(QInputMethodEvent* event) {
  guarded([&] {
    // Text still being composed counts as an edit, so a refusal comes before the composition
    // shows. Events that carry no text and replace nothing pass unchecked.
    const bool edits =
        !event->commitString().isEmpty() || !event->preeditString().isEmpty() || event->replacementLength() > 0;
    if (!edits || prepare_for(EditingKey::Character)) TextBox::inputMethodEvent(event);
  });
}

void ScriptBox::insertFromMimeData(const QMimeData* source) {
  const std::optional<std::string> text = pasted_text(source->text());
  if (text && !text->empty()) replace_selection(with_whole_line_ends(*text));
}

}  // namespace quarn
