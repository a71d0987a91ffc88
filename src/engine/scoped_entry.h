// An entry that stays at the end of a list for as long as a scope lasts.
#pragma once

#include <utility>
#include <vector>

namespace quarn {

template <typename Entry>
class ScopedEntry {
 public:
  ScopedEntry(std::vector<Entry>& list, Entry entry) : list_(list) { list.push_back(std::move(entry)); }
  ~ScopedEntry() { list_.pop_back(); }
  ScopedEntry(const ScopedEntry&) = delete;
  ScopedEntry& operator=(const ScopedEntry&) = delete;

 private:
  std::vector<Entry>& list_;
};

}  // namespace quarn
