// A table as a value: columns of cells as they are stored on disk, shared between copies until one of them writes.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/table/field.h"

namespace quarn {

// The position of a record, from 0: its record number minus 1.
using Row = std::uint32_t;
// An order or a selection of records.
using Rows = std::vector<Row>;
// No record: the end of a table, or the partner of a record that has none. Its cells read as empty.
inline constexpr Row kNoRow = std::numeric_limits<Row>::max();

class Column {
 public:
  // rows empty cells.
  explicit Column(Field field, Row rows = 0);

  const Field& field() const;
  Row size() const;

  // The stored bytes, padding included; a memo's whole text. Valid until the column is next written.
  std::string_view cell(Row row) const;
  Value value(Row row) const;
  // For a numeric column, without the cost of a Value.
  Decimal number(Row row) const;

  // Cuts a text at a whole character and rounds a number. Throws the type mismatch or the overflow Error, leaving the
  // cell as it was.
  void set(Row row, const Value& value);
  void clear(Row row);

  // The cells of the given rows, in that order; kNoRow gives an empty cell.
  Column pick(std::span<const Row> rows) const;
  Column renamed(std::string_view name) const;
  // The values converted to another type or width. Throws the overflow Error when a number does not fit.
  Column converted(const Field& field) const;
};

class Table {
 public:
  Table() = default;
  explicit Table(const std::vector<Field>& fields, Row rows = 0);

  Row row_count() const;
  std::size_t column_count() const;
  std::vector<Field> fields() const;
  const Field& field(std::size_t index) const;
  const Column& column(std::size_t index) const;
  // The first column of that name, ignoring case.
  std::optional<std::size_t> find(std::string_view name) const;
  // Throws the unknown name Error.
  std::size_t index_of(std::string_view name) const;

  Value value(Row row, std::size_t column) const;
  Value value(Row row, std::string_view name) const;
  void set(Row row, std::size_t column, const Value& value);
  void set(Row row, std::string_view name, const Value& value);

  bool deleted(Row row) const;
  void set_deleted(Row row, bool deleted = true);
  Rows all_rows() const;
  Rows undeleted_rows() const;

  // Adds empty records, in amortised constant time each, and returns the first.
  Row append_blank(Row count = 1);
  // Adds one record from values in column order.
  Row append(const std::vector<Value>& values);
  // The given records with their deletion marks, in that order.
  Table pick(std::span<const Row> rows) const;

  // Changes of structure cost nothing per row. They throw Error for a repeated name or too many columns.
  std::size_t add_column(const Field& field);
  std::size_t add_column(Column column);
  void insert_column(std::size_t index, Column column);
  void replace_column(std::size_t index, Column column);
  void drop_column(std::size_t index);
  Table pick_columns(std::span<const std::size_t> indexes) const;
};

}  // namespace quarn
