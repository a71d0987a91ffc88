// The box that holds a script's text, and keeps the keyboard from changing a part of a statement block.
#pragma once

#include <QTextCursor>

#include "platform/text/chars.h"
#include "scripts/editing/block_location.h"
#include "ui/widgets/text_box.h"

namespace quarn {

class ScriptBox : public TextBox {
 public:
  explicit ScriptBox(std::string_view script);

  // The insertion position: the start of the selection, unless it is being held.
  std::size_t p0() const;
  // Keeps the insertion position at its place in the text, wherever the caret goes.
  void hold_p0() { held_p0_ = cursor_at_selection_start(); }
  void release_p0() { held_p0_ = {}; }

  // Inserts text at p0(), and leaves the caret behind it.
  void insert(std::string_view text, AtBlock at_block);
  // An edit of the whole text, through which a held insertion position keeps its place.
  void replace_everywhere(std::string_view sought, std::string_view replacement, Case letters);
  // Selects a range, which comes into view at the top of the box.
  void reveal(ByteRange range);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  QTextCursor cursor_at_selection_start() const;
  // Tells whether the key may act. What it types then goes before the selected text, which stays.
  bool prepare_for(EditingKey key);

  QTextCursor held_p0_;  // null while the insertion position follows the caret
};

}  // namespace quarn
