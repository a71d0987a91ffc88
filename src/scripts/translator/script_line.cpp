#include "scripts/translator/script_line.h"

#include <algorithm>

namespace quarn {
namespace {

std::ptrdiff_t slots_in(std::string_view text) { return std::ranges::count(text, SlottedText::kSlot); }

}  // namespace

SlottedText SlottedText::of(EmbeddedValue value) { return {std::string(1, kSlot), {std::move(value)}}; }

SlottedText SlottedText::slice(std::size_t start, std::size_t size) const {
  const std::string_view whole = text;
  const std::string_view part = whole.substr(start, size);
  const auto first = values.begin() + slots_in(whole.substr(0, start));
  return {std::string(part), {first, first + slots_in(part)}};
}

void SlottedText::replace(std::size_t start, std::size_t size, const SlottedText& replacement) {
  const std::string_view whole = text;
  const auto first = values.begin() + slots_in(whole.substr(0, start));
  const auto gap = values.erase(first, first + slots_in(whole.substr(start, size)));
  values.insert(gap, replacement.values.begin(), replacement.values.end());
  text.replace(start, size, replacement.text);
}

}  // namespace quarn
