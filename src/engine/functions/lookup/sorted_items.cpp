#include "engine/functions/lookup/sorted_items.h"

#include <algorithm>

namespace quarn {

SortedItems::SortedItems(std::vector<Value> items, Collation collation) : collation_(collation) {
  for (Value& item : items) items_.push_back({std::move(item), items_.size() + 1});
  std::ranges::stable_sort(items_, [&](const Item& a, const Item& b) { return precedes(a.value, b.value); });
  const auto repeats = std::ranges::unique(
      items_, [&](const Item& a, const Item& b) { return compare_values(a.value, b.value, collation) == 0; });
  items_.erase(repeats.begin(), repeats.end());
}

std::size_t SortedItems::seekoutbds(const Value& value, Nearest nearest) const {
  const auto is_less = [&](const Item& item) { return precedes(item.value, value); };
  const std::ptrdiff_t not_less = std::ranges::partition_point(items_, is_less) - items_.begin();
  const bool equal = not_less < std::ssize(items_) && !precedes(value, items_[not_less].value);
  const auto position = [&](std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(items_) ? items_[index].position : 0;
  };
  switch (nearest) {
    case Nearest::Equal:
      return equal ? position(not_less) : 0;
    case Nearest::NotGreater:
      return position(equal ? not_less : not_less - 1);
    case Nearest::Less:
      return position(not_less - 1);
    case Nearest::Greater:
      return position(equal ? not_less + 1 : not_less);
    case Nearest::NotLessWithinRange:
      return equal || not_less > 0 ? position(not_less) : 0;
    case Nearest::NotLess:
      break;
  }
  return position(not_less);
}

}  // namespace quarn
