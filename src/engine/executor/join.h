// Matching the records of a table with those of a record set by key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace quarn {

// The key of each record of one table.
struct JoinKey {
  std::string text;
  // Nothing for the record number, less record_offset.
  std::optional<Column> column;
  Row rows = 0;
  std::int64_t record_offset = 0;

  Column cells() const;
};

struct Join {
  JoinKey table;
  JoinKey set;

  Join reversed() const { return {set, table}; }
  bool types_agree() const;
};

// By the field 关联 where both have it, else by the element key where both have that, else by record number.
Join default_join(Engine& engine, const Table& table, const Table& set);

// By the key pair; by default for an empty one. A pair that cannot be evaluated silently gives way to the element key.
// Throws NotFinite, which it reported, where a side is not finite on some record.
Join join_by(Engine& engine, const Table& table, const Table& set, std::string_view key_pair);

// What tells the records of table apart: its side of the key pair, else the element key, else the record number.
// Throws NotFinite, which it reported, where its side is not finite on some record.
JoinKey uniqueness_key(Engine& engine, const Table& table, std::string_view key_pair);

// For each record of the table, the set's first record with the same key, or kNoRow. Fails for keys of two types.
Rows partners_of(Engine& engine, const Join& join, std::string_view set_name = {});

// For each record of table, set's first record.
Rows first_record_partners(const Table& table, const Table& set);

}  // namespace quarn
