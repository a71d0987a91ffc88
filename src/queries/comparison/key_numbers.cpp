/*
 * Replaces comparisons of keys by comparisons of small integers. number_keys gives each record the
 * number of its key, and the other two functions use those numbers as indexes into plain vectors.
 * Numbers from two columns can be compared only if both calls shared the same DistinctKeys.
 */
#include "queries/comparison/key_numbers.h"

#include <algorithm>
#include <array>

namespace quarn {
namespace {

// A large hash table outgrows the processor's caches, so the slots of this many keys are fetched at once.
constexpr Row kBatchSize = 32;

// The maximum of an empty range is undefined, hence the test. Widening before the addition keeps
// the highest 32-bit number from wrapping to 0.
std::size_t number_count(const KeyNumbers& keys) { return keys.empty() ? 0 : std::size_t{std::ranges::max(keys)} + 1; }

}  // namespace

KeyNumbers number_keys(const Column& keys, DistinctKeys& known) {
  KeyNumbers numbers(keys.size());
  std::array<std::string, kBatchSize> scratch;
  std::array<std::string_view, kBatchSize> batch;
  for (Row first = 0; first < keys.size(); first += kBatchSize) {
    const Row count = std::min(kBatchSize, keys.size() - first);
    for (Row at = 0; at < count; ++at) {
      // A view may point into its scratch string, so each key of a batch has its own until add has
      // read it.
      batch[at] = key_bytes(keys, first + at, scratch[at]);
      known.expect(batch[at]);
    }
    for (Row at = 0; at < count; ++at) numbers[first + at] = known.add(batch[at]);
  }
  return numbers;
}

std::vector<Row> records_per_key(const KeyNumbers& keys) {
  std::vector<Row> counts(number_count(keys));
  for (const std::uint32_t key : keys) ++counts[key];
  return counts;
}

// Own {0, 2, 5} and other {2, 0, 2} give first_rows {1, kNoRow, 0} and partners {1, 0, kNoRow}; 5
// lies past the end of first_rows.
Rows first_with_same_key(const KeyNumbers& own, const KeyNumbers& other) {
  Rows first_rows(number_count(other), kNoRow);
  for (Row row = 0; row < other.size(); ++row) first_rows[other[row]] = std::min(first_rows[other[row]], row);
  Rows partners;
  partners.reserve(own.size());
  for (const std::uint32_t key : own) partners.push_back(key < first_rows.size() ? first_rows[key] : kNoRow);
  return partners;
}

}  // namespace quarn
