/*
 * Orders keys eight bytes at a time by loading each piece as a big-endian word, so that comparing
 * integers gives the same result as comparing bytes. A stack of runs drives the work: a run is
 * sorted by its current word, and entries that still tie go back on the stack with the next
 * offset. Only the small entries move, never the keys. One spare buffer serves all runs because
 * they are sorted one at a time.
 */
#include "platform/table/byte_key_sort.h"

#include <endian.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace quarn {
namespace {

constexpr std::size_t kWord = sizeof(std::uint64_t);
// Below this, comparing is quicker than counting.
constexpr std::size_t kFewEntries = 96;

struct Entry {
  std::uint64_t word;  // the piece of the key that is being sorted by
  Row position;
};

// Entries whose keys agree before offset.
struct Run {
  std::span<Entry> entries;
  std::size_t offset;
};

// The counts become the first index for each byte value, and entries are placed in their incoming
// order. That stability lets later passes on higher bytes keep the order made by lower ones.
void distribute_by_byte(std::span<const Entry> from, Entry* to, int shift) {
  std::array<std::size_t, 256> starts{};
  for (const Entry& entry : from) ++starts[entry.word >> shift & 0xFF];
  std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), std::size_t{0});
  for (const Entry& entry : from) to[starts[entry.word >> shift & 0xFF]++] = entry;
}

// Takes one pass for each byte in which the words differ.
void sort_by_word(std::span<Entry> entries, Entry* spare) {
  // Words 0x0101 and 0x0201 differ only in their second-lowest byte, so a single pass, at shift 8,
  // sorts them.
  std::uint64_t differing = 0;
  for (const Entry& entry : entries) differing |= entry.word ^ entries.front().word;
  Entry* current = entries.data();
  for (int shift = 0; shift < 64; shift += 8) {
    if ((differing >> shift & 0xFF) == 0) continue;
    distribute_by_byte({current, entries.size()}, spare, shift);
    std::swap(current, spare);
  }
  // After an odd number of passes the result lies in the spare buffer.
  if (current != entries.data()) std::copy_n(current, entries.size(), entries.data());
}

void add_ties(const Run& run, std::vector<Run>& pending) {
  for (auto start = run.entries.begin(); start != run.entries.end();) {
    const auto end =
        std::find_if(start, run.entries.end(), [&](const Entry& next) { return next.word != start->word; });
    if (end - start > 1) pending.push_back({{start, end}, run.offset + kWord});
    start = end;
  }
}

}  // namespace

// A width of 10 gives a stride of 16. The padding is alike in all keys, also after invert, so it
// never decides an order.
ByteKeys::ByteKeys(std::size_t count, std::size_t width)
    : count_(count), stride_((width + kWord - 1) / kWord * kWord), bytes_(count_ * stride_) {
  std::ranges::fill(bytes_, '\0');
}

void ByteKeys::invert() {
  for (char& byte : bytes_) byte = static_cast<char>(~byte);
}

Rows ByteKeys::sorted_positions() const {
  LargeBuffer<Entry> entries(count_);
  LargeBuffer<Entry> spare(count_);
  for (Row position = 0; position < count_; ++position) entries[position].position = position;

  std::vector<Run> pending;
  if (stride_ > 0) pending.push_back({{entries.data(), count_}, 0});
  while (!pending.empty()) {
    const Run run = pending.back();
    pending.pop_back();
    for (Entry& entry : run.entries) {
      std::memcpy(&entry.word, bytes_.data() + entry.position * stride_ + run.offset, kWord);
      entry.word = be64toh(entry.word);
    }
    if (run.entries.size() < kFewEntries) {
      // The position breaks ties here, matching the stable passes used for larger runs.
      std::ranges::sort(run.entries, {}, [](const Entry& entry) { return std::pair(entry.word, entry.position); });
    } else {
      sort_by_word(run.entries, spare.data());
    }
    if (run.offset + kWord < stride_) add_ties(run, pending);
  }

  Rows positions(count_);
  std::ranges::transform(entries, positions.begin(), &Entry::position);
  return positions;
}

}  // namespace quarn
