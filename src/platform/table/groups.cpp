/*
 * Numbers the groups that rows fall into, by spelling the keys of each row as one byte string. The
 * hashed and the run-wise grouping differ only in how they turn that string into a group number;
 * one shared loop then records the number and the first row of each new group. Sorted grouping
 * starts from the hashed result and renumbers it.
 */
#include "platform/table/groups.h"

#include "platform/files/little_endian.h"
#include "platform/table/distinct_keys.h"
#include "platform/table/sort.h"

namespace quarn {
namespace {

// Spells all the keys of a record as one.
class CombinedKey {
 public:
  explicit CombinedKey(std::span<const Column> keys) : keys_(keys) {}

  // Valid until the next call.
  std::string_view of(Row row) {
    if (keys_.size() == 1) return key_bytes(keys_.front(), row, scratch_);
    combined_.clear();
    for (const Column& key : keys_) {
      const std::string_view bytes = key_bytes(key, row, scratch_);
      // The length keeps neighbouring keys apart: without it, "ab" with "c" and "a" with "bc"
      // would both spell "abc".
      combined_ += to_little_endian(bytes.size(), sizeof(std::uint32_t));
      // The bytes may live in scratch_, so they are copied before the next key overwrites it.
      combined_ += bytes;
    }
    return combined_;
  }

 private:
  std::span<const Column> keys_;
  std::string scratch_;
  std::string combined_;
};

// number_of gives the group of each row in turn, and the next free number to start a new one.
template <typename Numbering>
Groups gather(Rows rows, Numbering number_of) {
  Groups groups{std::move(rows)};
  groups.group_of.reserve(groups.rows.size());
  for (const Row row : groups.rows) {
    const std::uint32_t group = number_of(row);
    // A number equal to the count opens a group, so number_of may never skip one.
    if (group == groups.count()) groups.first_rows.push_back(row);
    groups.group_of.push_back(group);
  }
  return groups;
}

}  // namespace

Rows Groups::last_rows() const {
  Rows last(count());
  // Later rows overwrite earlier ones, which leaves the last.
  for (std::size_t at = 0; at < rows.size(); ++at) last[group_of[at]] = rows[at];
  return last;
}

std::vector<Row> Groups::sizes() const {
  std::vector<Row> sizes(count());
  for (const std::uint32_t group : group_of) ++sizes[group];
  return sizes;
}

Groups group_rows(std::span<const Column> keys, Rows rows) {
  CombinedKey key(keys);
  DistinctKeys distinct;
  return gather(std::move(rows), [&](Row row) { return distinct.add(key.of(row)); });
}

Groups group_rows_sorted(std::span<const Column> keys, Rows rows, Collation collation) {
  Groups groups = group_rows(keys, std::move(rows));
  std::vector<SortKey> group_keys;
  for (const Column& key : keys) group_keys.push_back({.column = key.pick(groups.first_rows), .collation = collation});
  // One row per group is sorted instead of all rows; position g here stands for group g.
  const Rows order = sorted_rows(group_keys, rows_up_to(groups.count()));

  std::vector<std::uint32_t> rank(groups.count());
  Rows first_rows(groups.count());
  for (std::uint32_t place = 0; place < order.size(); ++place) {
    // order leads from new place to old number, rank back again: an order of 2, 0, 1 gives old
    // group 2 the rank 0.
    rank[order[place]] = place;
    first_rows[place] = groups.first_rows[order[place]];
  }
  for (std::uint32_t& group : groups.group_of) group = rank[group];
  groups.first_rows = std::move(first_rows);
  return groups;
}

Groups group_runs(std::span<const Column> keys, Rows rows) {
  CombinedKey key(keys);
  std::string current;
  std::uint32_t runs = 0;
  return gather(std::move(rows), [&](Row row) {
    // The first row needs the test of runs, since its key may be as empty as current still is.
    if (const std::string_view bytes = key.of(row); runs == 0 || bytes != current) {
      current = bytes;
      ++runs;
    }
    return runs - 1;
  });
}

}  // namespace quarn
