// The one-line text box. Use TextInput's members, not QLineEdit's, for its text and positions.
#pragma once

#include <QLineEdit>

#include "ui/widgets/text_input.h"

namespace quarn {

class LineBox : public QLineEdit, public TextInput {
 public:
  explicit LineBox(const char* name, std::string_view value = {}, std::size_t byte_limit = kNoLimit);

  // What is typed or pasted beyond the limit is dropped, by whole characters.
  void set_byte_limit(std::size_t limit) { byte_limit_ = limit; }
  // Admits only these ASCII characters; every character when empty.
  void set_alphabet(std::string alphabet) { alphabet_ = std::move(alphabet); }

  QWidget* widget() override { return this; }
  std::string value() const override;
  void set_value(std::string_view value) override;
  bool is_read_only() const override { return isReadOnly(); }
  std::size_t caret() const override;
  ByteRange selection() const override;
  void select(ByteRange range) override;
  void replace_selection(std::string_view text) override;
  void on_edit(Action action) override;

  // Runs action when Enter is pressed or the box loses the focus, after an edit.
  void on_finish(Action action);

 private:
  class Validator;

  std::size_t byte_limit_;
  std::string alphabet_;
  // The last text given to set_value, which is admitted whatever the limit and the alphabet say.
  QString stored_;
};

}  // namespace quarn
