// A list of recently used entries, as the history menus show it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

class History {
 public:
  static constexpr std::size_t kCapacity = 23;

  // The most recent first.
  const std::vector<std::string>& entries() const { return entries_; }
  // Puts entry on top, in place of one that differs only in case, or else of the oldest when the list is full.
  void add(std::string_view entry);
  void remove(std::string_view entry);

  friend bool operator==(const History&, const History&) = default;

 private:
  std::vector<std::string> entries_;
};

// The longest beginning of whole characters that fits in 120 bytes: what a menu bar shows of a long text.
std::string leftc120s(std::string_view text);

}  // namespace quarn
