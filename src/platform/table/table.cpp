/*
 * Keeps a table's columns and its deletion marks at one common length, which row_count reads from
 * the marks alone. Row changes mostly go through resize; append_records lets the columns grow one
 * by one and evens them out at the end. New columns pass the checks of insert_column or
 * replace_column. pick, pick_columns and from_stored build a second table without those checks, so
 * their columns must already agree in length.
 */
#include "platform/table/table.h"

#include <algorithm>

#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Compares with the difference because adding first could wrap round. The sum stays below kNoRow:
// with a at kNoRow - 5, b may be 4 but not 5.
Row sum_of_rows(Row a, Row b) {
  if (b >= kNoRow - a) throw Error(ErrorCode::TooLarge, "记录数太多"_gbk);
  return a + b;
}

// Equal length is not enough, since the list may be shuffled or repeat a row: of three rows, 0 1 2
// passes and 0 2 1 does not.
bool lists_every_row_in_order(std::span<const Row> rows, Row count) {
  if (rows.size() != count) return false;
  for (Row row = 0; row < count; ++row) {
    if (rows[row] != row) return false;
  }
  return true;
}

}  // namespace

Table::Table(const std::vector<Field>& fields, Row rows) {
  // The marks come first, because add_column gives each new column row_count() rows.
  marks_.resize(rows);
  for (const Field& field : fields) add_column(field);
}

Table Table::from_stored(std::vector<Column> columns, Column marks) {
  Table table;
  table.columns_ = std::move(columns);
  table.marks_ = marks.renamed("");
  return table;
}

std::vector<Field> Table::fields() const {
  std::vector<Field> fields;
  for (const Column& column : columns_) fields.push_back(column.field());
  return fields;
}

std::optional<std::size_t> Table::find(std::string_view name) const {
  for (std::size_t index = 0; index < columns_.size(); ++index) {
    if (equal_ignoring_case(field(index).name, name)) return index;
  }
  return std::nullopt;
}

std::size_t Table::index_of(std::string_view name) const {
  if (const auto index = find(name)) return *index;
  throw Error(ErrorCode::UnknownName, "找不到字段:"_gbk + upper(name));
}

Rows Table::all_rows() const { return rows_up_to(row_count()); }

Rows Table::undeleted_rows() const {
  Rows rows = all_rows();
  // Erasing keeps the remaining rows in the order of all_rows.
  std::erase_if(rows, [&](Row row) { return deleted(row); });
  return rows;
}

Row Table::append_blank(Row count) {
  const Row first = row_count();
  // sum_of_rows throws before a column is touched. The old count is also the index of the first
  // new record.
  resize(sum_of_rows(first, count));
  return first;
}

Row Table::append(const std::vector<Value>& values) {
  if (values.size() > columns_.size()) throw Error(ErrorCode::BadArgument, "值的个数多于字段数"_gbk);
  const Row row = append_blank();
  try {
    for (std::size_t index = 0; index < values.size(); ++index) set(row, index, values[index]);
  } catch (const Error&) {
    // Cuts off the new record together with the cells that were set before the failing one.
    resize(row);
    throw;
  }
  return row;
}

void Table::append_records(const Table& source) {
  const Row first = row_count();
  // Worked out ahead of the loop, so that too many records are refused while the table is still
  // unchanged.
  const Row total = sum_of_rows(first, source.row_count());
  try {
    for (std::size_t index = 0; index < columns_.size(); ++index) {
      // Trying the same position first pairs up the columns of a repeated name.
      const std::string& name = field(index).name;
      // With fields A, A in both tables, find alone would pair both columns with the source's
      // first A.
      const bool in_place = index < source.column_count() && source.field(index).name == name;
      if (const auto partner = in_place ? index : source.find(name)) columns_[index].append(source.column(*partner));
    }
    marks_.append(source.marks_);
  } catch (const Error&) {
    // Columns before the failing one have already grown, so all are cut back to the old count.
    resize(first);
    throw;
  }
  // Columns without a partner in source still have their old length; this fills them up with empty
  // cells.
  resize(total);
}

// The smaller count wins, so asking for 10 of 4 records leaves the 4 and adds none.
void Table::truncate(Row rows) { resize(std::min(rows, row_count())); }

Table Table::pick(std::span<const Row> rows) const {
  if (lists_every_row_in_order(rows, row_count())) return *this;
  std::vector<Column> columns;
  for (const Column& column : columns_) columns.push_back(column.pick(rows));
  return from_stored(std::move(columns), marks_.pick(rows));
}

std::size_t Table::add_column(const Field& field) { return add_column(Column(field, row_count())); }

std::size_t Table::add_column(Column column) {
  insert_column(columns_.size(), std::move(column));
  return columns_.size() - 1;
}

void Table::insert_column(std::size_t index, Column column) {
  if (columns_.size() >= kMaxFields) throw Error(ErrorCode::BadStructure, "字段太多，最多255个"_gbk);
  check_new_name(column.field());
  // Only a table with neither columns nor records takes over the length. One made with 5 records
  // and no fields keeps its 5, and check_length then refuses a column of another size.
  if (columns_.empty() && row_count() == 0) marks_.resize(column.size());
  check_length(column);
  columns_.insert(columns_.begin() + static_cast<std::ptrdiff_t>(index), std::move(column));
}

void Table::replace_column(std::size_t index, Column column) {
  // A column that keeps its name would otherwise clash with the one it replaces.
  if (!equal_ignoring_case(column.field().name, field(index).name)) check_new_name(column.field());
  check_length(column);
  columns_[index] = std::move(column);
}

// The marks stay, so the record count outlives even the last column.
void Table::drop_column(std::size_t index) { columns_.erase(columns_.begin() + static_cast<std::ptrdiff_t>(index)); }

// An index listed twice gives two columns of one name, as from_stored allows.
Table Table::pick_columns(std::span<const std::size_t> indexes) const {
  std::vector<Column> columns;
  for (const std::size_t index : indexes) columns.push_back(columns_[index]);
  return from_stored(std::move(columns), marks_);
}

void Table::resize(Row rows) {
  for (Column& column : columns_) column.resize(rows);
  marks_.resize(rows);
}

void Table::check_new_name(const Field& field) const {
  check_field(field);
  if (find(field.name)) throw Error(ErrorCode::BadStructure, "字段名重复:"_gbk + field.name);
}

void Table::check_length(const Column& column) const {
  if (column.size() != row_count()) {
    throw Error(ErrorCode::BadStructure, "字段的记录数与数据表不一致:"_gbk + column.field().name);
  }
}

}  // namespace quarn
