/*
 * Reads records a block at a time and lets one ColumnLoader per field, and one more for the
 * deletion marks, pick its cells out of each block. The loaders must see the blocks in file order,
 * once each, because they append to what they have. Plain cells are copied into a buffer sized
 * beforehand, while memo cells are pointers that a MemoReader turns into texts. finish moves the
 * data out, so it comes last and only once per loader.
 */
#include "platform/table/table_reader.h"

#include <algorithm>

#include "platform/files/stream.h"
#include "platform/table/cell_format.h"
#include "platform/table/memo_file.h"

namespace quarn {
namespace {

// Fills one column from blocks of records.
class ColumnLoader {
 public:
  // The size of cells_ is taken from field_, as the parameter has been moved from by then. field_
  // must therefore stay declared ahead of cells_.
  ColumnLoader(Field field, const CellPlace& place, const CellPlace& flags, Row rows)
      : field_(std::move(field)), place_(place), flags_(flags), cells_(field_.is_memo() ? 0 : rows * place.width) {}

  void load(std::string_view block, std::size_t record_size, MemoReader& memo_reader) {
    if (field_.is_memo()) return load_memos(block, record_size, memo_reader);
    const std::size_t width = place_.width;
    const bool has_flags = place_.null_bit || place_.length_bit;
    char* cell = cells_.data() + rows_ * width;
    // The loop ends only on an exact match, so a block must consist of whole records.
    for (const char* record = block.begin(); record != block.end(); record += record_size, cell += width) {
      copy_cell(cell, record + place_.offset, width);
      // Works on the copy, after it is made, because a text's length is read from the cell's own
      // last byte.
      if (has_flags) apply_flags(record, cell);
    }
    rows_ += static_cast<Row>(block.size() / record_size);
  }

  Column finish() {
    return field_.is_memo() ? Column(field_, std::move(memos_)) : Column(field_, rows_, std::move(cells_));
  }

 private:
  void load_memos(std::string_view block, std::size_t record_size, MemoReader& memo_reader) {
    for (const char* record = block.begin(); record != block.end(); record += record_size) {
      const std::string_view pointer(record + place_.offset, place_.width);
      // A null memo gets no text, and its pointer is not followed.
      memos_.push_back(is_set(record, place_.null_bit) ? nullptr : memo_reader.text(pointer));
    }
  }

  bool is_set(const char* record, std::optional<std::size_t> bit) const {
    // Bit 10 is bit 2 of byte 1. A bit beyond the flags column counts as clear, and so does each
    // bit when there is no such column.
    return bit && *bit / 8 < flags_.width && (record[flags_.offset + *bit / 8] >> *bit % 8 & 1);
  }

  void apply_flags(const char* record, char* cell) const {
    const std::size_t width = place_.width;
    if (is_set(record, place_.null_bit)) {
      empty_cell(field_).copy(cell, width);
    } else if (is_set(record, place_.length_bit)) {
      // In a cell of width 10 whose last byte is 3, bytes 3 to 9 become blanks, the length itself
      // included. A length of 200 is held to 9, so the fill stays inside the cell.
      const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(cell[width - 1]), width - 1);
      std::fill(cell + length, cell + width, ' ');
    }
  }

  Field field_;
  CellPlace place_;
  CellPlace flags_;
  Row rows_ = 0;
  LargeBuffer<char> cells_;
  std::vector<MemoText> memos_;
};

}  // namespace

Table read_records(Reader& file, const TableLayout& layout, Reader* memo_file, Row limit) {
  const TableHeader& header = layout.header;
  // A limit of 0 still gives a table with all its columns, but no records.
  const Row rows = std::min(limit, header.row_count);
  MemoReader memo_reader(memo_file, header.memo_format());
  ColumnLoader marks(Field::text("", 1), {.offset = 0, .width = 1}, layout.flags, rows);
  std::vector<ColumnLoader> loaders;
  for (std::size_t index = 0; index < header.fields.size(); ++index) {
    loaders.emplace_back(header.fields[index], layout.places[index], layout.flags, rows);
  }

  file.seek(header.header_size);
  std::string block;
  for (Row done = 0, count = 0; done < rows; done += count) {
    // The last block may be smaller. A record size comes from two bytes, so even the largest
    // leaves 4 records to a block and the loop moves on.
    count = std::min(layout.rows_per_block(), rows - done);
    block.resize(count * header.record_size);
    // The size was checked when the layout was read, but the file may have become shorter since.
    if (file.read(block.data(), block.size()) != block.size()) throw_incomplete_table();
    marks.load(block, header.record_size, memo_reader);
    for (ColumnLoader& loader : loaders) loader.load(block, header.record_size, memo_reader);
  }

  std::vector<Column> columns;
  for (ColumnLoader& loader : loaders) columns.push_back(loader.finish());
  return Table::from_stored(std::move(columns), marks.finish());
}

}  // namespace quarn
