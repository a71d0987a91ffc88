/*
 * Builds the selection, search and clipboard commands from the few operations that a concrete box
 * supplies. Changes made here go through replace_selection, so they count as the user's own edits.
 */
#include "ui/widgets/text_input.h"

#include "platform/text/chars.h"
#include "ui/widgets/clipboard.h"

namespace quarn {

std::string TextInput::selected_text() const {
  const ByteRange range = selection();
  return value().substr(range.start, range.length);
}

std::string TextInput::trimmed() const { return std::string(trim(value())); }

void TextInput::edit_value(std::string_view value) {
  // Read first, because select moves the caret to the end of the value.
  const std::size_t position = caret();
  select({0, this->value().size()});
  replace_selection(value);
  set_caret(position);
}

bool TextInput::select_next(std::string_view text) {
  // Starting at the end of the selection makes a repeated call move on instead of finding the same
  // match again.
  const std::size_t at = find_text(value(), text, selection().end(), Case::Ignore);
  if (at != kNotFound) select({at, text.size()});
  return at != kNotFound;
}

void TextInput::copy_selection() const {
  if (has_selection()) set_clipboard_text(selected_text());
}

void TextInput::cutseltext() {
  if (is_read_only()) return;
  copy_selection();
  replace_selection({});
}

void TextInput::paste_clipboard() {
  if (is_read_only()) return;
  if (const auto text = clipboard_text()) replace_selection(*text);
}

void TextInput::set_popup(MenuBuilder build) { quarn::set_popup(widget(), std::move(build)); }

}  // namespace quarn
