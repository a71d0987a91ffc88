// The text before the caret, as the typing assistant reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarn {

// What precedes the "(" that the final ")" of text closes; nothing when text does not end with a whole group.
std::optional<std::string_view> before_last_group(std::string_view text);
// The same for the "<<" of a final ">>".
std::optional<std::string_view> before_last_set(std::string_view text);

class CaretText {
 public:
  // Line breaks become commas where they separate items, and are dropped elsewhere. Trailing blanks and a final "!"
  // do not count.
  CaretText(std::string_view before_caret, bool lines_are_items);

  const std::string& text() const { return text_; }
  bool after_blank() const { return after_blank_; }

  // These two ignore case, and go by whole characters.
  bool ends(std::string_view tail) const;
  bool ends_in_any(std::string_view ascii) const;
  bool ends_with_connective() const { return ends(" AND") || ends(" OR"); }
  std::string_view without_last_character() const;

  // Whether the caret is inside a quoted literal or a reference in square brackets.
  bool in_literal() const;
  // How many parentheses are open, and whether any record set is.
  int depth() const { return depth_; }
  bool in_record_set() const;
  // The text from the "<<" of the innermost open record set on; empty when none is open.
  std::string_view open_set() const;
  // Whether that set begins with an operator that takes arguments, such as "<<%".
  bool in_prefixed_set() const;
  // Whether the innermost open parenthesis directly follows ">>.".
  bool in_set_field_group() const;

 private:
  std::string text_;
  std::string masked_;  // text_ with its literals overwritten
  int depth_ = 0;
  std::size_t open_set_ = 0;
  bool after_blank_ = false;
};

}  // namespace quarn
