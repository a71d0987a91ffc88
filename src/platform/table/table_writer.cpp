/*
 * Turns a Table into the bytes of a table file: header, records, end mark. encode_table() first
 * converts the columns to the version, then plans the layout from the converted ones, since the
 * places must fit what is stored. The records go out in blocks, each filled column by column,
 * while memos pass to a second Writer and leave in the record what MemoWriter::add() returns.
 */
#include "platform/table/table_writer.h"

#include <algorithm>
#include <ctime>

#include "platform/files/stream.h"
#include "platform/table/cell_format.h"
#include "platform/table/memo_file.h"
#include "platform/table/table_layout.h"

namespace quarn {
namespace {

// The bytes of some consecutive records, filled column by column.
class RecordBlock {
 public:
  explicit RecordBlock(std::size_t record_size) : record_size_(record_size) {}

  void start(Row first, Row count) {
    first_ = first;
    end_ = first + count;
    // Bytes of the block before are not cleared, so the columns must overwrite them. A shorter
    // last block shrinks bytes() to just its own records.
    bytes_.resize(count * record_size_);
  }

  void put_cells(const Column& column, const CellPlace& place) {
    const std::size_t width = place.width;
    for (Row row = first_; row < end_; ++row) copy_cell(record(row) + place.offset, column.cell(row).data(), width);
  }

  void put_memos(const Column& column, const CellPlace& place, MemoWriter& memos) {
    for (Row row = first_; row < end_; ++row) {
      memos.add(column.field(), column.cell(row), place.width).copy(record(row) + place.offset, place.width);
    }
  }

  std::string_view bytes() const { return bytes_; }

 private:
  // Rows are numbered through the whole table: in a block that starts at row 200, with records of
  // 50 bytes, row 203 begins at byte 150.
  char* record(Row row) { return bytes_.data() + (row - first_) * record_size_; }

  std::size_t record_size_;
  Row first_ = 0;
  Row end_ = 0;
  std::string bytes_;
};

void write_records(const Table& table, const TableLayout& layout, Writer& file, std::optional<MemoWriter>& memos) {
  RecordBlock block(layout.header.record_size);
  for (Row done = 0, count = 0; done < table.row_count(); done += count) {
    // 1000 records at 400 a block go out as 400, 400 and 200. rows_per_block() must be at least 1,
    // or the loop would never end.
    count = std::min(layout.rows_per_block(), table.row_count() - done);
    block.start(done, count);
    block.put_cells(table.deletion_marks(), {.offset = 0, .width = 1});
    for (std::size_t index = 0; index < table.column_count(); ++index) {
      if (table.field(index).is_memo()) {
        // value() throws when a table with memo columns came without a memo file.
        block.put_memos(table.column(index), layout.places[index], memos.value());
      } else {
        block.put_cells(table.column(index), layout.places[index]);
      }
    }
    file.write(block.bytes());
  }
}

}  // namespace

Table table_in_version(const Table& table, TableVersion version) {
  std::vector<Column> columns;
  for (const Column& column : table.columns())
    columns.push_back(column.converted(field_in_version(column.field(), version)));
  return Table::from_stored(std::move(columns), table.deletion_marks());
}

bool has_memos(const Table& table) { return std::ranges::any_of(table.columns(), &Field::is_memo, &Column::field); }

void encode_table(const Table& table, TableVersion version, Writer& file, Writer* memo_file) {
  const Table stored = table_in_version(table, version);
  const TableLayout layout = plan_layout(stored.fields(), stored.row_count(), version);
  std::optional<MemoWriter> memos;
  if (memo_file) memos.emplace(*memo_file, memo_format(version));

  file.write(encode_header(layout, DateTime::from_unix_time(std::time(nullptr)).date()));
  write_records(stored, layout, file, memos);
  file.write({&kEndMark, 1});
  if (memos) memos->finish();
}

}  // namespace quarn
