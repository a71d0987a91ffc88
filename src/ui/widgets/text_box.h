// The multi-line text box, whose new lines are CR LF. Use TextInput's members, not QPlainTextEdit's, for its text and
// positions.
#pragma once

#include <QPlainTextEdit>

#include "ui/widgets/text_input.h"

namespace quarn {

class TextBox : public QPlainTextEdit, public TextInput {
 public:
  explicit TextBox(const char* name, std::string_view value = {}, std::size_t byte_limit = kNoLimit);

  // What is typed or pasted beyond the limit is dropped, by whole characters.
  void set_byte_limit(std::size_t limit) { byte_limit_ = limit; }
  // Unlike setReadOnly, keeps the caret and selecting by keyboard.
  void set_read_only(bool read_only = true);

  QWidget* widget() override { return this; }
  std::string value() const override;
  void set_value(std::string_view value) override;
  bool is_read_only() const override { return isReadOnly(); }
  std::size_t caret() const override;
  ByteRange selection() const override;
  void select(ByteRange range) override;
  void replace_selection(std::string_view text) override;
  void on_edit(Action action) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  std::size_t bytes_before(int position) const;
  // The beginning of text that has room in place of the selection.
  std::string_view fitting(std::string_view text) const;
  // What the box takes of typed text: nothing when it is refused, else as much as has room.
  QString admitted(const QString& typed);

  std::size_t byte_limit_;
  bool no_edit_ = false;  // the change under way is not for on_edit's action
};

}  // namespace quarn
