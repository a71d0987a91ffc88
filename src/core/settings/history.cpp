/*
 * Keeps a most-recent-first list without duplicates, treating backslash and slash as the same
 * character when it compares entries.
 */
#include "core/settings/history.h"

#include "platform/text/chars.h"

namespace quarn {
namespace {

// Stored entries may be written with either separator.
std::string with_slashes(std::string_view entry) { return replace_all(entry, "\\", "/"); }

}  // namespace

void History::add(std::string_view entry) {
  if (entry.empty()) return;
  // The copy comes first because entry may view a string held in entries_, which remove() erases.
  std::string added(entry);
  remove(added);
  entries_.insert(entries_.begin(), std::move(added));
  if (entries_.size() > kCapacity) entries_.pop_back();
}

void History::remove(std::string_view entry) {
  const std::string removed = with_slashes(entry);
  std::erase_if(entries_, [&](const std::string& held) { return equal_ignoring_case(with_slashes(held), removed); });
}

std::string leftc120s(std::string_view text) { return std::string(cut(text, 120)); }

}  // namespace quarn
