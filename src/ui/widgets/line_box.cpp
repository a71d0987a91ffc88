/*
 * A line edit whose value, positions and limit are counted in GBK bytes, while Qt counts UTF-16
 * units; the members convert between the two with the same line-end mode. User edits and
 * replace_selection() pass the validator, which refuses the text or cuts what was entered.
 * set_value() records its text first, so that the validator knows it.
 */
#include "ui/widgets/line_box.h"

#include <QKeyEvent>
#include <QValidator>

#include "ui/widgets/messages.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {
namespace {

constexpr LineEnds kLineEnds = LineEnds::Verbatim;

std::size_t byte_count(QStringView text) { return from_qt(text, kLineEnds).size(); }

}  // namespace

// Qt passes every change through here, whether typed, composed, pasted or dropped.
class LineBox::Validator : public QValidator {
 public:
  explicit Validator(LineBox* box) : QValidator(box), box_(*box) {}

  State validate(QString& text, int& caret) const override {
    if (text == box_.stored_) return Acceptable;
    if (const auto refusal = gbk_refusal(text)) {
      show_refusal(*refusal);
      return Invalid;
    }
    if (!within_alphabet(text)) return Invalid;
    drop_excess(text, caret);
    return Acceptable;
  }

 private:
  bool within_alphabet(const QString& text) const {
    if (box_.alphabet_.empty()) return true;
    // The whole text is checked, not just the new part. Without the stored characters, a value
    // with one outside the alphabet could not be edited at all.
    const QString admitted = to_qt(box_.alphabet_) + box_.stored_;
    return std::ranges::all_of(text, [&](QChar character) { return admitted.contains(character); });
  }

  // What has just been entered ends at the caret. A value that was stored too long may keep its length.
  void drop_excess(QString& text, int& caret) const {
    // With limit 4 and nothing stored, pasting "xy" into "abcd" after "ab" gives "abxycd" with the
    // caret at 4. The loop drops y and x, the size falls from 6 to 4, and "abcd" remains with the
    // caret at 2.
    const std::size_t limit = std::max(box_.byte_limit_, byte_count(box_.stored_));
    int kept = caret;
    for (std::size_t size = byte_count(text); size > limit && kept > 0;) {
      size -= byte_count(QStringView(text).mid(--kept, 1));
    }
    text.remove(kept, caret - kept);
    caret = kept;
  }

  const LineBox& box_;
};

LineBox::LineBox(const char* name, std::string_view value, std::size_t byte_limit) : byte_limit_(byte_limit) {
  setObjectName(name);
  // Qt's own limit counts characters and would cut long values, so only the byte limit is left to
  // act.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new Validator(this));
  LineBox::set_value(value);
  // On X11 Qt would keep the main menu's Ctrl+U for itself, and wipe the line.
  intercept_event(this, QEvent::ShortcutOverride, [](QEvent& event) {
    return static_cast<QKeyEvent&>(event).matches(QKeySequence::DeleteCompleteLine);
  });
}

std::string LineBox::value() const { return from_qt(text(), kLineEnds); }

void LineBox::set_value(std::string_view value) {
  // Must come before setText(), whose validation would otherwise shorten or refuse the value.
  stored_ = to_qt(value, kLineEnds);
  setText(stored_);
}

std::size_t LineBox::caret() const { return byte_count(text().left(cursorPosition())); }

ByteRange LineBox::selection() const {
  if (!hasSelectedText()) return {caret(), 0};
  return {byte_count(text().left(selectionStart())), byte_count(selectedText())};
}

void LineBox::select(ByteRange range) {
  const std::string bytes = value();
  const int start = qt_position(bytes, range.start, kLineEnds);
  setCursorPosition(start);
  // setSelection() wants a length in Qt's units, hence the difference of two converted positions.
  setSelection(start, qt_position(bytes, range.end(), kLineEnds) - start);
}

void LineBox::replace_selection(std::string_view text) { insert(to_qt(text, kLineEnds)); }

// textEdited is not sent for setText(), so set_value() does not run the action.
void LineBox::on_edit(Action action) { on_signal(this, &QLineEdit::textEdited, std::move(action)); }

void LineBox::on_finish(Action action) {
  on_signal(this, &QLineEdit::editingFinished, [this, action = std::move(action)] {
    if (!isModified()) return;
    // Cleared before the action runs: a message opened there takes the focus, which can send
    // editingFinished again.
    setModified(false);
    action();
  });
}

}  // namespace quarn
