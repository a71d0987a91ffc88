/*
 * Maps each distinct key of a column to the first row that has it. The hash table numbers the keys
 * from 0, and that number is the position of the key's row in a parallel list. Both are filled on
 * construction and constant from then on, so copies of an index share them.
 */
#include "platform/table/key_index.h"

#include "platform/table/distinct_keys.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// Dates and date-times are keys of one kind.
ValueType key_type(ValueType type) { return type == ValueType::Date ? ValueType::DateTime : type; }

// Waiting for memory is most of the cost of a text key, so its slot is asked for some rows ahead.
void look_ahead(const DistinctKeys& keys, const Column& column, Row row) {
  constexpr Row kRowsAhead = 8;
  if (column.field().type == FieldType::Text) keys.expect(trim_right(column.cell(row + kRowsAhead)));
}

}  // namespace

struct KeyIndex::Entries {
  ValueType type;
  DistinctKeys keys;
  Rows first_rows;  // for each key

  Row find(std::string_view key) const {
    const auto number = keys.find(key);
    return number ? first_rows[*number] : kNoRow;
  }
};

KeyIndex::KeyIndex(const Column& keys) : KeyIndex(keys, rows_up_to(keys.size())) {}

KeyIndex::KeyIndex(const Column& keys, std::span<const Row> rows) {
  auto entries = std::make_shared<Entries>();
  entries->type = key_type(keys.field().value_type());
  std::string scratch;
  for (const Row row : rows) {
    look_ahead(entries->keys, keys, row);
    // A new key gets the number of keys seen before it. For A, B, A the third call returns 0 while
    // two rows are listed, so the first A stays.
    const bool is_new = entries->keys.add(key_bytes(keys, row, scratch)) == entries->first_rows.size();
    if (is_new) entries->first_rows.push_back(row);
  }
  entries_ = std::move(entries);
}

Row KeyIndex::find(const Value& key) const {
  // Bytes alone do not tell types apart: an empty text and a number that is not finite both give
  // none.
  if (key_type(key.type()) != entries_->type) return kNoRow;
  std::string scratch;
  return entries_->find(key_bytes(key, scratch));
}

Rows KeyIndex::partners(const Column& probes) const {
  Rows partners(probes.size(), kNoRow);
  if (key_type(probes.field().value_type()) != entries_->type) return partners;
  std::string scratch;
  for (Row row = 0; row < probes.size(); ++row) {
    look_ahead(entries_->keys, probes, row);
    partners[row] = entries_->find(key_bytes(probes, row, scratch));
  }
  return partners;
}

}  // namespace quarn
