// The distinct keys of a look-up or a grouping, numbered in order of first appearance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/table/column.h"

namespace quarn {

// Bytes that are the same exactly for equal keys of one type. They may live in scratch.
std::string_view key_bytes(const Value& value, std::string& scratch);
std::string_view key_bytes(const Column& column, Row row, std::string& scratch);

// A hash table with open addressing.
class DistinctKeys {
 public:
  DistinctKeys();

  // The number of key, which is the next free one when key is new.
  std::uint32_t add(std::string_view key);
  std::optional<std::uint32_t> find(std::string_view key) const;
  // Fetches the memory that adding or finding key will soon need.
  void expect(std::string_view key) const;

 private:
  struct Slot {
    std::uint32_t hash;
    std::uint32_t number;
  };

  // The slot that holds key, or the free one where it belongs.
  std::size_t slot_of(std::string_view key, std::uint32_t hash) const;
  std::string_view key_at(std::uint32_t number) const;
  void spread_over(std::size_t slot_count);

  LargeBuffer<Slot> slots_;             // a power of two, at most half of them used
  std::string keys_;                    // one after another
  std::vector<std::size_t> starts_{0};  // of each key, and of the next one
};

}  // namespace quarn
