// The items of a list in ascending order, for finding the one nearest to a value.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/value/value.h"

namespace quarn {

enum class Nearest {
  Equal,
  NotGreater,
  Less,
  NotLess,
  Greater,
  NotLessWithinRange,  // as NotLess, but none for a value below all items
};

class SortedItems {
 public:
  // All items have the same type.
  SortedItems(std::vector<Value> items, Collation collation);

  // The position, from 1, that the item nearest to value had in the list; 0 when there is none. Of equal items it gives
  // the first.
  std::size_t seekoutbds(const Value& value, Nearest nearest) const;

 private:
  struct Item {
    Value value;
    std::size_t position;
  };

  bool precedes(const Value& a, const Value& b) const { return compare_values(a, b, collation_) < 0; }

  Collation collation_;
  std::vector<Item> items_;  // no two are equal
};

}  // namespace quarn
