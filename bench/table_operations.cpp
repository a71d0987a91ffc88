// The table layer's bulk operations on a payroll of 1,000,000 records.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <random>

#include "payroll.h"
#include "platform/files/file_operations.h"
#include "platform/table/key_index.h"
#include "platform/table/sort.h"
#include "platform/table/table_store.h"
#include "platform/table/totals.h"

namespace quarn {
namespace {

// Registers the operation under its name; nothing is timed until run calls RunSpecifiedBenchmarks.
template <typename Operation>
void measure(const char* name, Operation operation) {
  // Holds its own copy of the operation, since it is called long after measure has returned. What
  // the operations capture by reference are locals of run, which are still alive then.
  const auto repeat = [operation](benchmark::State& state) {
    for (auto _ : state) operation();
  };
  // Measured by the wall clock, because CPU time would leave out the waiting for the disk.
  benchmark::RegisterBenchmark(name, repeat)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void run(const Path& folder) {
  const auto files = make_disk_file_system(folder);
  files->create_folders(folder);
  TableStore store(*files, folder);
  const Path path = store.locate("payroll");
  const Table table = make_payroll();
  store.write(path, table);

  // The first two are the yardsticks: the same bytes, moved without being looked at.
  measure("read_bytes", [&] { read_file(*files, path); });
  measure("copy_bytes", [&] { copy_file(*files, path, folder / "copy"); });
  measure("read", [&] { store.read(path); });
  measure("write", [&] { store.write(path, table); });
  measure("sort_by_name", [&] { table.pick(sorted_rows(SortKey{table.column("NAME")}, table.all_rows())); });
  measure("sort_by_pay", [&] { table.pick(sorted_rows(SortKey{table.column("PAY")}, table.all_rows())); });
  // The column is joined to itself, so each record has at least itself as a partner.
  measure("join_by_id", [&] { KeyIndex(table.column("ID")).partners(table.column("ID")); });
  measure("total_by_unit", [&] {
    total_table(table, group_rows_sorted({&table.column("UNIT"), 1}, table.all_rows(), Collation::Pinyin));
  });
  // Has to stay ahead of the deletion: the registered operations still read and write in the
  // folder.
  benchmark::RunSpecifiedBenchmarks();
  delete_folder_tree(*files, folder);
}

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The random suffix gives simultaneous runs separate folders.
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("quarn-bench-{}", std::random_device()());
  quarn::run(quarn::Path::from_native(folder));
}
