/*
 * Normalises the text before the caret once, then answers questions about it by counting and
 * matching brackets. The constructor builds text_, derives masked_ from it, and takes depth_ and
 * open_set_ from masked_, so that brackets within literals do not count. The query methods only
 * read these members.
 */
#include "definitions/builder/caret_text.h"

#include "core/text/lists.h"
#include "core/text/literals.h"
#include "core/text/scanning.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

std::optional<std::string_view> before_last(std::string_view text, std::string_view open, std::string_view close) {
  if (!text.ends_with(close)) return std::nullopt;
  const std::size_t start = strfindnext(text, text.size() - 1, open, close, ScanDirection::Backward);
  if (start == kNotFound) return std::nullopt;
  return text.substr(0, start);
}

std::string reading_of(std::string_view before_caret, bool lines_are_items) {
  std::string text = sstrtran(seperatetextwith(before_caret, lines_are_items ? "," : "", "\n"), ">> (", ">>(");
  // This comes before the trim, so "a !" is read as "a".
  if (text.ends_with('!')) text.pop_back();
  return std::string(trim_right(text));
}

int surplus(std::string_view text, std::string_view open, std::string_view close) {
  return static_cast<int>(count_occurrences(text, open)) - static_cast<int>(count_occurrences(text, close));
}

}  // namespace

std::optional<std::string_view> before_last_group(std::string_view text) { return before_last(text, "(", ")"); }

std::optional<std::string_view> before_last_set(std::string_view text) { return before_last(text, "<<", ">>"); }

// Members are initialised in the order of their declaration, so text_ and masked_ must stay
// declared ahead of those computed from them. after_blank_ reads the raw argument because text_
// has lost its trailing blanks.
CaretText::CaretText(std::string_view before_caret, bool lines_are_items)
    : text_(reading_of(before_caret, lines_are_items)),
      masked_(transtringto0(text_, "0")),
      depth_(surplus(masked_, "(", ")")),
      open_set_(unclosed_bracket(masked_, "<<", ">>")),
      after_blank_(before_caret.ends_with(' ')) {}

bool CaretText::ends(std::string_view tail) const { return ends_with(text_, tail, Case::Ignore); }

bool CaretText::ends_in_any(std::string_view ascii) const {
  const std::string_view last = std::string_view(text_).substr(without_last_character().size());
  return contains(ascii, last, Case::Ignore);
}

std::string_view CaretText::without_last_character() const {
  return std::string_view(text_).substr(0, text_.empty() ? 0 : char_start(text_, text_.size() - 1));
}

bool CaretText::in_literal() const { return surplus(masked_, "[", "]") != 0 || find_any(masked_, "\"'") != kNotFound; }

bool CaretText::in_record_set() const { return surplus(masked_, "<<", ">>") > 0; }

// The offset was found in masked_ but cuts text_, so the masking has to keep every byte in its
// place.
std::string_view CaretText::open_set() const {
  return open_set_ == kNotFound ? std::string_view() : std::string_view(text_).substr(open_set_);
}

// In "<<%a" the third byte, "%", decides; a bare "<<" is too short and gives false.
bool CaretText::in_prefixed_set() const {
  const std::string_view set = open_set();
  return set.size() > 2 && contains("!%$*#:", set.substr(2, 1));
}

bool CaretText::in_set_field_group() const {
  const std::size_t open = unclosed_bracket(masked_, "(", ")");
  return open != kNotFound && std::string_view(masked_).substr(0, open).ends_with(">>.");
}

}  // namespace quarn
