#include "engine/by_name/arguments.h"

namespace quarn {

std::string_view text_argument(const Call& call, std::size_t index) {
  return call.value(index).is_text() ? std::string_view(call.text(index)) : std::string_view();
}

std::int64_t number_argument(const Call& call, std::size_t index) {
  return call.value(index).is_number() ? call.integer(index) : call.flag(index);
}

bool take_mark(std::string_view& text, char mark) {
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(1);
  return true;
}

std::optional<std::string_view> take_after_mark(std::string_view& text, char mark) {
  const std::size_t at = text.find(mark);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view after = text.substr(at + 1);
  text = text.substr(0, at);
  return after;
}

KeyText parse_key_text(std::string_view text) {
  const std::optional<std::string_view> second = take_after_mark(text, kSecondMark);
  return {std::string(text), std::string(second.value_or(text))};
}

}  // namespace quarn
