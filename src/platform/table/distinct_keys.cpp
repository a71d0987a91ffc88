/*
 * Reduces cell values to bytes that can be compared directly, and numbers the distinct byte
 * strings from 0 in an open-addressed hash table. The key bytes stand end to end in one string,
 * while a slot carries just a hash and a number, so the table grows without touching the keys.
 * Adding and finding share one probe loop, which needs a free slot to be left in order to end.
 */
#include "platform/table/distinct_keys.h"

#include <algorithm>

#include "platform/text/chars.h"

namespace quarn {
namespace {

constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kFirstSlotCount = 16;

template <typename Number>
void append_bytes(std::string& bytes, Number number) {
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Without trailing zeros, so that 1.50 meets 1.5.
void append_number(std::string& bytes, const Decimal& number) {
  if (!number.finite()) return;
  Decimal::Units units = number.units();
  int scale = number.scale();
  // 1.50 is 150 units at scale 2 and ends as 15 at scale 1. Zero divides down to scale 0, so 0.00
  // meets 0.
  for (; scale > 0 && units % 10 == 0; --scale) units /= 10;
  append_bytes(bytes, units);
  bytes += static_cast<char>(scale);
}

void append_moment(std::string& bytes, DateTime time) {
  append_bytes(bytes, time.date().julian_day());
  append_bytes(bytes, time.second_of_day());
}

std::uint32_t hash_of(std::string_view key) { return static_cast<std::uint32_t>(std::hash<std::string_view>()(key)); }

}  // namespace

std::string_view key_bytes(const Value& value, std::string& scratch) {
  scratch.clear();
  switch (value.type()) {
    case ValueType::Text:
      scratch = trim_right(value.text());
      break;
    case ValueType::Number:
      append_number(scratch, value.number());
      break;
    case ValueType::Date:
      // Passing through DateTime gives a date the same layout of bytes as a date-time, so one
      // index can serve both.
      append_moment(scratch, DateTime(value.date()));
      break;
    case ValueType::DateTime:
      append_moment(scratch, value.date_time());
      break;
    case ValueType::Logical:
      scratch = value.display_text();
      break;
  }
  return scratch;
}

std::string_view key_bytes(const Column& column, Row row, std::string& scratch) {
  if (column.field().type == FieldType::Text) return trim_right(column.cell(row));
  return key_bytes(column.value(row), scratch);
}

DistinctKeys::DistinctKeys() { spread_over(kFirstSlotCount); }

std::uint32_t DistinctKeys::add(std::string_view key) {
  const std::uint32_t hash = hash_of(key);
  Slot& slot = slots_[slot_of(key, hash)];
  if (slot.number != kFree) return slot.number;

  const auto number = static_cast<std::uint32_t>(starts_.size() - 1);
  // This must come before the table grows, which replaces the array that slot refers to.
  slot = {hash, number};
  keys_ += key;
  starts_.push_back(keys_.size());
  // starts_ has one entry more than there are keys: with 16 slots, the eighth key makes 2 * 9 > 16
  // and doubles the table.
  if (2 * starts_.size() > slots_.size()) spread_over(2 * slots_.size());
  return number;
}

std::optional<std::uint32_t> DistinctKeys::find(std::string_view key) const {
  const std::uint32_t number = slots_[slot_of(key, hash_of(key))].number;
  return number == kFree ? std::nullopt : std::optional(number);
}

void DistinctKeys::expect(std::string_view key) const {
  __builtin_prefetch(&slots_[hash_of(key) & (slots_.size() - 1)]);
}

std::size_t DistinctKeys::slot_of(std::string_view key, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    // The hash is compared first, so key bytes are read only when the hashes agree.
    if (slot.number == kFree || (slot.hash == hash && key_at(slot.number) == key)) return at;
  }
}

std::string_view DistinctKeys::key_at(std::uint32_t number) const {
  return {keys_.data() + starts_[number], starts_[number + 1] - starts_[number]};
}

void DistinctKeys::spread_over(std::size_t slot_count) {
  LargeBuffer<Slot> spread(slot_count);
  std::ranges::fill(spread, Slot{0, kFree});
  const std::size_t mask = slot_count - 1;
  for (const Slot& slot : slots_) {
    if (slot.number == kFree) continue;
    // The keys are already known to be distinct, so the stored hash alone finds a place.
    std::size_t at = slot.hash & mask;
    while (spread[at].number != kFree) at = (at + 1) & mask;
    spread[at] = slot;
  }
  slots_ = std::move(spread);
}

}  // namespace quarn
