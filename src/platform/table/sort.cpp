/*
 * Sorts rows by one or more columns, one stable pass per key. For each pass the cells become byte
 * strings of equal width whose plain byte order is the wanted order. If a single cell cannot be
 * expressed that way, the whole pass compares values instead, since the two methods cannot be
 * mixed. A pass yields positions in the given list, which are then turned back into rows.
 */
#include "platform/table/sort.h"

#include <endian.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/table/byte_key_sort.h"

namespace quarn {
namespace {

void write_ordered(std::int64_t number, char* out) {
  // Flipping the sign bit puts negative numbers below positive ones in unsigned order, and
  // big-endian puts the weightiest byte first: -1 starts with 7F, 0 with 80.
  const std::uint64_t bytes = htobe64(static_cast<std::uint64_t>(number) ^ (std::uint64_t{1} << 63));
  std::memcpy(out, &bytes, sizeof bytes);
}

// Nothing when a text is so long that keys of its width would waste memory.
std::optional<ByteKeys> text_keys(const SortKey& key, const Rows& rows) {
  std::size_t width = 0;
  for (const Row row : rows) width = std::max(width, trim_right(key.column.cell(row)).size());
  if (width > kMaxTextWidth) return std::nullopt;

  ByteKeys keys(rows.size(), width);
  std::string changed;
  for (std::size_t position = 0; position < rows.size(); ++position) {
    // Only blanks are cut off, as width is that of the longest trimmed text.
    std::string_view text = key.column.cell(rows[position]).substr(0, width);
    if (key.letter_case == Case::Ignore) text = changed = upper(text);
    if (text.size() < width) text = changed = pad_right(text, width);
    write_sort_key(text, key.collation, keys.key(position));
  }
  return keys;
}

// A whole number that sorts as the cell does; nothing for a number with more digits or other decimals than usual.
std::optional<std::int64_t> ordinal(const Column& column, Row row) {
  switch (column.field().value_type()) {
    case ValueType::Number: {
      const Decimal number = column.number(row);
      const auto units = static_cast<std::int64_t>(number.units());
      // Units compare only at one scale: 1.5 is 15 at scale 1, but 1.50 is 150 at scale 2. The
      // comparison with the uncast units catches those that do not fit 64 bits.
      if (!number.finite() || units != number.units() || number.scale() != column.field().decimals) return std::nullopt;
      return units;
    }
    case ValueType::Date:
      return column.value(row).date().julian_day();
    case ValueType::DateTime: {
      const DateTime time = column.value(row).date_time();
      // A day has 86400 seconds, fewer than the 131072 that 17 bits hold, so the seconds never
      // reach into the day.
      return std::int64_t{time.date().julian_day()} << 17 | time.second_of_day();
    }
    default:
      // Only logicals arrive here, since texts take text_keys; false becomes 0 and sorts before
      // true.
      return column.value(row).logical();
  }
}

std::optional<ByteKeys> ordinal_keys(const Column& column, const Rows& rows) {
  ByteKeys keys(rows.size(), sizeof(std::int64_t));
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const auto number = ordinal(column, rows[position]);
    if (!number) return std::nullopt;
    write_ordered(*number, keys.key(position));
  }
  return keys;
}

// The slower way, for the cells that have no byte key.
Rows positions_by_comparing(const SortKey& key, const Rows& rows) {
  std::vector<Value> values;
  values.reserve(rows.size());
  for (const Row row : rows) {
    Value value = key.column.value(row);
    values.push_back(value.is_text() && key.letter_case == Case::Ignore ? upper(value.text()) : std::move(value));
  }
  Rows positions = rows_up_to(rows.size());
  std::ranges::stable_sort(positions, [&](Row a, Row b) {
    const int order = compare_values(values[a], values[b], key.collation);
    // Turning the comparison round, not the finished list, keeps equal rows in their given order.
    return key.descending ? order > 0 : order < 0;
  });
  return positions;
}

Rows sorted_positions(const SortKey& key, const Rows& rows) {
  const bool is_text = key.column.field().value_type() == ValueType::Text;
  std::optional<ByteKeys> keys = is_text ? text_keys(key, rows) : ordinal_keys(key.column, rows);
  if (!keys) return positions_by_comparing(key, rows);
  if (key.descending) keys->invert();
  return keys->sorted_positions();
}

}  // namespace

Rows sorted_rows(std::span<const SortKey> keys, Rows rows) {
  // The last key goes first. Each later pass leaves ties as the previous one put them, so the
  // first key decides in the end.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) rows = sorted_rows(*key, std::move(rows));
  return rows;
}

Rows sorted_rows(const SortKey& key, Rows rows) {
  Rows order = sorted_positions(key, rows);
  // Rows 7, 3, 9 with positions 1, 0, 2 become 3, 7, 9.
  for (Row& position : order) position = rows[position];
  return order;
}

}  // namespace quarn
