/*
 * Lets a GBK text be edited in a Qt document, with positions counted in bytes outside and in Qt
 * characters inside; both directions use kLineEnds, or they would drift apart. Typed and composed
 * text passes through admitted, which refuses what GBK lacks and applies the byte limit, while
 * replace_selection applies the limit alone. set_value ignores the limit. no_edit_ silences
 * on_edit's action during changes that are not edits to report.
 */
#include "ui/widgets/text_box.h"

#include <QMimeData>
#include <QScopedValueRollback>

#include "platform/text/chars.h"
#include "ui/widgets/clipboard.h"
#include "ui/widgets/messages.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {
namespace {

constexpr LineEnds kLineEnds = LineEnds::Exact;

// The text that a key would put into the box.
QString typed_text(const QKeyEvent& event) {
  if (event.modifiers() & Qt::ControlModifier) return {};
  if (is_enter_key(event)) return "\n";
  const QString text = event.text();
  // A control character, such as Backspace's U+0008, is a command: the empty result lets
  // keyPressEvent hand the key to Qt unchecked.
  const bool is_command = text.isEmpty() || (text[0].category() == QChar::Other_Control && text[0] != u'\t');
  return is_command ? QString() : text;
}

}  // namespace

TextBox::TextBox(const char* name, std::string_view value, std::size_t byte_limit) : byte_limit_(byte_limit) {
  setObjectName(name);
  setTabChangesFocus(true);
  TextBox::set_value(value);

  // The selection stays as plain to see while a dialog or a button has the focus.
  QPalette colours = palette();
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  }
  setPalette(colours);
}

void TextBox::set_read_only(bool read_only) {
  setReadOnly(read_only);
  // Has to follow setReadOnly, which sets these flags itself and leaves out selecting by keyboard.
  if (read_only) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

std::string TextBox::value() const { return from_qt(document()->toRawText(), kLineEnds); }

void TextBox::set_value(std::string_view value) {
  const QScopedValueRollback quiet(no_edit_, true);
  setPlainText(to_qt(value, kLineEnds));
}

std::size_t TextBox::bytes_before(int position) const {
  // A position between a lone CR's two characters counts as before the CR, since the first of them
  // yields no byte.
  return from_qt(QStringView(document()->toRawText()).left(position), kLineEnds).size();
}

std::size_t TextBox::caret() const { return bytes_before(textCursor().position()); }

ByteRange TextBox::selection() const {
  const QTextCursor cursor = textCursor();
  const std::size_t start = bytes_before(cursor.selectionStart());
  return {start, cursor.hasSelection() ? bytes_before(cursor.selectionEnd()) - start : 0};
}

void TextBox::select(ByteRange range) {
  const std::string bytes = value();
  QTextCursor cursor = textCursor();
  cursor.setPosition(qt_position(bytes, range.start, kLineEnds));
  cursor.setPosition(qt_position(bytes, range.end(), kLineEnds), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void TextBox::replace_selection(std::string_view text) {
  insertPlainText(to_qt(fitting(text), kLineEnds));
  ensureCursorVisible();
}

void TextBox::on_edit(Action action) {
  on_signal(this, &QPlainTextEdit::textChanged, [this, action = std::move(action)] {
    if (!no_edit_) action();
  });
}

std::string_view TextBox::fitting(std::string_view text) const {
  if (byte_limit_ == kNoLimit) return text;
  // The selection is about to be replaced, so its bytes count as free: with a limit of 10 and 9
  // bytes held, 2 of them selected, 3 more fit. The std::min below keeps the unsigned difference
  // from wrapping when the box already holds more than the limit.
  const std::size_t used = value().size() - selection().length;
  std::string_view part = quarn::cut(text, byte_limit_ - std::min(used, byte_limit_));
  // The cut may have fallen inside a CR LF, whose CR would then stay behind as a line end of its
  // own.
  if (part.size() < text.size() && part.ends_with('\r')) part.remove_suffix(1);
  return part;
}

QString TextBox::admitted(const QString& typed) {
  if (const auto refusal = gbk_refusal(typed)) {
    show_refusal(*refusal);
    return {};
  }
  // The default line ends turn Enter's newline into CR LF, so it needs two bytes of room; with one
  // left, nothing is admitted.
  return to_qt(fitting(from_qt(typed)));
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  const QString typed = isReadOnly() ? QString() : typed_text(*event);
  // A key's text goes in whole or not at all, and a refused one leaves the selection standing.
  if (!typed.isEmpty() && admitted(typed) != typed) return;
  if (typed == "\n") {
    // Qt would give Shift+Enter a line break of another kind.
    replace_selection(kCrLf);
  } else {
    QPlainTextEdit::keyPressEvent(event);
  }
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty()) {
    // Unlike a key's text, a committed phrase is shortened to what fits.
    event->setCommitString(admitted(event->commitString()), event->replacementStart(), event->replacementLength());
  }
  // Qt reports a change also for text that is still being composed.
  const bool composing = event->commitString().isEmpty() && event->replacementLength() == 0;
  // Composing over a selection deletes the selected text at once; that is a real change, so it is
  // reported.
  const QScopedValueRollback quiet(no_edit_, composing && !textCursor().hasSelection());
  QPlainTextEdit::inputMethodEvent(event);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source->hasText()) return;
  if (const auto text = pasted_text(source->text())) replace_selection(*text);
}

QMimeData* TextBox::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  // With the box's own line ends, other programs would be given U+200B and line separators in
  // place of lone CRs and LFs.
  data->setText(to_qt(selected_text(), LineEnds::Verbatim));
  return data;
}

}  // namespace quarn
