// One column as a value: cells as they are stored on disk, shared between copies until one of them writes.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/table/field.h"
#include "platform/table/large_buffer.h"

namespace quarn {

// The position of a record, from 0: its record number minus 1.
using Row = std::uint32_t;
// An order or a selection of records.
using Rows = std::vector<Row>;
// No record: the end of a table, or the partner of a record that has none. Its cells read as empty.
inline constexpr Row kNoRow = std::numeric_limits<Row>::max();
// 0 to count - 1.
Rows rows_up_to(std::size_t count);

// Null when empty.
using MemoText = std::shared_ptr<const std::string>;

// Any row may be read: those past the end are empty. Writing to one throws the bad subscript Error.
class Column {
 public:
  // rows empty cells, at no cost per row. Throws as check_width does.
  explicit Column(Field field, Row rows = 0);
  // Takes over cells that lie one after another.
  Column(Field field, Row rows, LargeBuffer<char> cells);
  Column(Field field, std::vector<MemoText> memos);

  const Field& field() const { return field_; }
  Row size() const { return size_; }

  // The stored bytes, padding included; a memo's whole text. Valid until the column is next written.
  std::string_view cell(Row row) const {
    if (row >= stored_) return empty_cell_;
    if (memos_) return memo(row);
    return {cells_ + row * empty_cell_.size(), empty_cell_.size()};
  }
  Value value(Row row) const;
  // For a numeric column, without the cost of a Value.
  Decimal number(Row row) const;

  // Cuts a text at a whole character and rounds a number; dates and date-times stand for each other. Throws the type
  // mismatch or the overflow Error, leaving the cell as it was.
  void set(Row row, const Value& value);
  // The same for a number, without the cost of a Value.
  void set_number(Row row, const Decimal& number);
  // Stores bytes as cell() gives them. A text that is too short or too long is padded or cut.
  void set_cell(Row row, std::string_view bytes);
  void clear(Row row);

  // Drops the last cells, or adds empty ones.
  void resize(Row rows);
  // Adds other's cells, converted to this column's field.
  void append(const Column& other);

  // The cells of the given rows, in that order; kNoRow gives an empty cell.
  Column pick(std::span<const Row> rows) const;
  Column renamed(std::string_view name) const;
  // The values converted to another type or width. Throws the overflow Error when a number does not fit.
  Column converted(const Field& field) const;

  // Whether both have the same field and the same stored bytes. Immediate for copies that neither has written to.
  friend bool operator==(const Column& a, const Column& b);

 private:
  std::string_view memo(Row row) const;
  // Makes the storage this column's own, with every row in it.
  void store_all();
  void store_all_memos();
  void store_all_cells();
  char* writable_cell(Row row);
  void set_memo(Row row, std::string_view text);
  void check_row(Row row) const;

  Field field_;
  bool is_memo_;
  std::string_view empty_cell_;
  Row size_ = 0;
  Row stored_ = 0;  // the rows from here on are empty and take no memory
  std::shared_ptr<LargeBuffer<char>> buffer_;
  char* cells_ = nullptr;  // the start of buffer_
  std::shared_ptr<std::vector<MemoText>> memos_;
};

}  // namespace quarn
