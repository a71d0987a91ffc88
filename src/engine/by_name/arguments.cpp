/*
 * Reads call arguments leniently by their type, and splits the key text that may carry two pairs.
 */
#include "engine/by_name/arguments.h"

#include "platform/language/evaluation/failures.h"
#include "platform/language/scope.h"
#include "platform/text/chars.h"

namespace quarn {

std::string_view text_argument(const Call& call, std::size_t index) {
  return call.value(index).is_text() ? std::string_view(call.text(index)) : std::string_view();
}

std::int64_t number_argument(const Call& call, std::size_t index) {
  return call.value(index).is_number() ? call.integer(index) : call.flag(index);
}

const Table& aliased_table(Call& call, std::string_view alias) {
  const Cursor* cursor = is_blank(alias) ? call.scope().selected() : call.scope().find(trim(alias));
  if (!cursor) throw language::unknown_alias(alias);
  return cursor->table();
}

KeyText parse_key_text(std::string_view text) {
  // "A<=>B", chr(18), "C<=>D" gives the first pair to the condition and the second to the
  // formulas. Without the mark the whole text serves the formulas, and condition_keys stays unset.
  const std::optional<std::string_view> second = take_after_mark(text, kSecondMark);
  if (!second) return {std::nullopt, std::string(text)};
  return {std::string(text), std::string(*second)};
}

}  // namespace quarn
