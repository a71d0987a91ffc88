// Finding records by key, through a hash.
#pragma once

#include <memory>
#include <span>

#include "platform/table/column.h"

namespace quarn {

// Texts are equal when they differ in trailing blanks at most, numbers and dates by value; a key of another type equals
// none. Of several records with one key the first is found. Later changes of the column do not reach the index.
class KeyIndex {
 public:
  explicit KeyIndex(const Column& keys);
  // Over the given rows only, the first of them in that order winning.
  KeyIndex(const Column& keys, std::span<const Row> rows);

  // kNoRow when there is none.
  Row find(const Value& key) const;
  // What find gives for each cell of probes, but faster.
  Rows partners(const Column& probes) const;

 private:
  struct Entries;
  std::shared_ptr<const Entries> entries_;
};

}  // namespace quarn
