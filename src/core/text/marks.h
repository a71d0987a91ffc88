// Taking off the single characters with which a text asks for an option.
#pragma once

#include <optional>
#include <string_view>

namespace quarn {

// Whether text begins with the mark, which is then taken off.
inline bool take_mark(std::string_view& text, char mark) {
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(1);
  return true;
}

// What follows the first mark, a control character, in text, which then ends before it; nothing when there is none.
inline std::optional<std::string_view> take_after_mark(std::string_view& text, char mark) {
  const std::size_t at = text.find(mark);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view after = text.substr(at + 1);
  text = text.substr(0, at);
  return after;
}

}  // namespace quarn
