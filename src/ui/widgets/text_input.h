// What the one-line and the multi-line box have in common: a GBK value, with a caret and a selection counted in bytes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "ui/widgets/guard.h"
#include "ui/widgets/menus.h"

class QWidget;

namespace quarn {

struct ByteRange {
  std::size_t start = 0;
  std::size_t length = 0;

  std::size_t end() const { return start + length; }
  friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// A box refuses, with a message, characters that GBK lacks, however they arrive. Bytes that the user does not edit
// come back unchanged, valid or not.
class TextInput {
 public:
  static constexpr std::size_t kNoLimit = std::string::npos;

  virtual ~TextInput() = default;

  virtual QWidget* widget() = 0;
  virtual std::string value() const = 0;
  // Keeps all of value, also beyond the byte limit. It is no edit: on_edit's action does not run.
  virtual void set_value(std::string_view value) = 0;
  virtual bool is_read_only() const = 0;

  virtual std::size_t caret() const = 0;
  // Empty, at the caret, when nothing is selected.
  virtual ByteRange selection() const = 0;
  // Leaves the caret at the end of the range.
  virtual void select(ByteRange range) = 0;
  // An edit like the user's own: it can be undone, obeys the byte limit and leaves the caret behind text.
  virtual void replace_selection(std::string_view text) = 0;

  void set_caret(std::size_t position) { select({position, 0}); }
  bool has_selection() const { return selection().length > 0; }
  std::string selected_text() const;
  std::string text_before_caret() const { return value().substr(0, caret()); }
  // The value without blanks at either end.
  std::string trimmed() const;
  // Replaces the whole value as an edit, keeping the caret's position.
  void edit_value(std::string_view value);
  // Selects the next occurrence behind the selection, ignoring case; false when there is none.
  bool select_next(std::string_view text);

  void copy_selection() const;
  // These two do nothing in a read-only box.
  void cutseltext();
  void paste_clipboard();

  // Runs action after each edit.
  virtual void on_edit(Action action) = 0;
  // Replaces the right-click menu by one that is built each time it opens.
  void set_popup(MenuBuilder build);
};

}  // namespace quarn
