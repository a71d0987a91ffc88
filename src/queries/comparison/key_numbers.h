// The keys of both compared sets, numbered in one hash table. Each key is hashed once; finding repeated keys and
// partners is then a matter of indexing by those numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/table/distinct_keys.h"

namespace quarn {

// A number for each record. Keys of one type have the same number exactly when they are equal.
using KeyNumbers = std::vector<std::uint32_t>;

// Keys that known lacks are added to it.
KeyNumbers number_keys(const Column& keys, DistinctKeys& known);

// For each number up to the highest, how many records have it.
std::vector<Row> records_per_key(const KeyNumbers& keys);

// For each record of own, the first of other with the same key, or kNoRow.
Rows first_with_same_key(const KeyNumbers& own, const KeyNumbers& other);

}  // namespace quarn
