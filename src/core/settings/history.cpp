#include "core/settings/history.h"

#include "platform/text/chars.h"

namespace quarn {

void History::add(std::string_view entry) {
  if (entry.empty()) return;
  std::string added(entry);
  remove(added);
  entries_.insert(entries_.begin(), std::move(added));
  if (entries_.size() > kCapacity) entries_.pop_back();
}

void History::remove(std::string_view entry) {
  // A copy, since entry may be a view of the element that goes.
  const std::string removed(entry);
  std::erase_if(entries_, [&](const std::string& held) { return equal_ignoring_case(held, removed); });
}

std::string leftc120s(std::string_view text) { return std::string(cut(text, 120)); }

}  // namespace quarn
