// A table as a value: columns of equal length, and the records' deletion marks. Copying one costs nothing per row.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/table/column.h"

namespace quarn {

class Table {
 public:
  Table() = default;
  // Throws as add_column does.
  explicit Table(const std::vector<Field>& fields, Row rows = 0);
  // Columns as a file holds them, in which names may repeat. marks is a C(1) column with "*" for a deleted record.
  static Table from_stored(std::vector<Column> columns, Column marks);

  Row row_count() const { return marks_.size(); }
  std::size_t column_count() const { return columns_.size(); }
  std::vector<Field> fields() const;
  const Field& field(std::size_t index) const { return columns_[index].field(); }
  // The reference follows later changes of cells and of the row count, but not those of the structure.
  const Column& column(std::size_t index) const { return columns_[index]; }
  const Column& column(std::string_view name) const { return columns_[index_of(name)]; }
  std::span<const Column> columns() const { return columns_; }
  // The first column of that name, ignoring case.
  std::optional<std::size_t> find(std::string_view name) const;
  // Throws the unknown name Error.
  std::size_t index_of(std::string_view name) const;

  Value value(Row row, std::size_t column) const { return columns_[column].value(row); }
  Value value(Row row, std::string_view name) const { return value(row, index_of(name)); }
  // These write as their namesakes in Column do.
  void set(Row row, std::size_t column, const Value& value) { columns_[column].set(row, value); }
  void set(Row row, std::string_view name, const Value& value) { set(row, index_of(name), value); }
  void set_number(Row row, std::size_t column, const Decimal& number) { columns_[column].set_number(row, number); }
  void set_cell(Row row, std::size_t column, std::string_view bytes) { columns_[column].set_cell(row, bytes); }
  void clear(Row row, std::size_t column) { columns_[column].clear(row); }

  bool deleted(Row row) const { return marks_.cell(row).front() == '*'; }
  void set_deleted(Row row, bool deleted = true) { marks_.set_cell(row, deleted ? "*" : " "); }
  const Column& deletion_marks() const { return marks_; }
  Rows all_rows() const;
  Rows undeleted_rows() const;

  // Adds empty records, in amortised constant time each, and returns the first.
  Row append_blank(Row count = 1);
  // Adds one record from values in column order; columns without a value stay empty. Adds nothing when it throws.
  Row append(const std::vector<Value>& values);
  // Adds source's records with their deletion marks, matching fields by name and converting the values. Throws the
  // overflow Error, adding nothing, when a number does not fit.
  void append_records(const Table& source);
  // Keeps the first records only.
  void truncate(Row rows);
  // The given records with their deletion marks, in that order.
  Table pick(std::span<const Row> rows) const;

  // Changes of structure cost nothing per row. They throw the bad structure Error for an impossible field, a repeated
  // name, too many columns or a column of another length. A table without columns takes the length of its first.
  std::size_t add_column(const Field& field);
  std::size_t add_column(Column column);
  void insert_column(std::size_t index, Column column);
  void replace_column(std::size_t index, Column column);
  void drop_column(std::size_t index);
  Table pick_columns(std::span<const std::size_t> indexes) const;

  friend bool operator==(const Table&, const Table&) = default;

 private:
  void resize(Row rows);
  void check_new_name(const Field& field) const;
  void check_length(const Column& column) const;

  std::vector<Column> columns_;
  Column marks_{Field::text("", 1)};
};

}  // namespace quarn
