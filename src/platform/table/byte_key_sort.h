// A stable radix sort of keys that are equally long and compare byte by byte.
#pragma once

#include <cstddef>

#include "platform/table/column.h"

namespace quarn {

class ByteKeys {
 public:
  // count keys, all of zero bytes.
  ByteKeys(std::size_t count, std::size_t width);

  char* key(std::size_t position) { return bytes_.data() + position * stride_; }
  // Reverses the order of the keys, but not that of equal ones.
  void invert();
  // The positions of the keys, from the lowest key to the highest.
  Rows sorted_positions() const;

 private:
  std::size_t count_;
  std::size_t stride_;  // the width in whole words
  LargeBuffer<char> bytes_;
};

}  // namespace quarn
