// The input is a table file; what follows its records also serves as its memo file.
#include "fuzz/fuzz_target.h"
#include "platform/files/stream.h"
#include "platform/table/sort.h"
#include "platform/table/table_reader.h"
#include "platform/table/table_writer.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

void check_written_back(const Table& table) {
  MemoryWriter written;
  MemoryWriter written_memos;
  encode_table(table, TableVersion::Standard, written, &written_memos);
  // The layout is read afresh from the written bytes, so a header that does not match the records
  // written under it fails the check as surely as a changed cell does.
  MemoryReader file(written.bytes());
  MemoryReader memos(written_memos.bytes());
  fuzz_check(read_records(file, read_layout(file), &memos) == table, "writing and reading again changes no cell");
}

}  // namespace

void fuzz_one_input(std::string_view bytes) {
  Table table;
  // An Error is an accepted end only while the input is being read. Sorting, showing and writing
  // stand outside the try, so an Error from one of them leaves the function uncaught.
  try {
    MemoryReader file(bytes);
    const TableLayout layout = read_layout(file);
    MemoryReader memos(bytes.substr(layout.header.records_end()));
    table = read_records(file, layout, &memos);
  } catch (const Error&) {
    return;
  }
  for (const Column& column : table.columns()) {
    for (const Row row : sorted_rows(SortKey{column}, table.all_rows())) column.value(row).display_text();
  }
  check_written_back(table);
}

}  // namespace quarn
