// How the cost of a file for each group, and of a comparison, grows. The time per record should hardly depend on the
// number of records.
#include <unistd.h>

#include "engine_bench.h"
#include "platform/files/file_operations.h"
#include "queries/comparison/comparison_report.h"
#include "queries/outprint.h"
#include "queries/query_options.h"

namespace quarn {
namespace {

void file_per_group(benchmark::State& state) {
  Bench bench(state, state.range());
  const Path folder = bench.folder / ("quarn-bench-" + std::to_string(getpid()));
  const QuerySettings query{.cx_jlj = "<<~t>>",
                            .cx_pagenumber = static_cast<int>(OutputStyle::CardListing),
                            .cx_fzhzzd = "n%200",
                            .cx_sczd = "k,n",
                            .cx_dyfs = static_cast<int>(PrintMode::FilePerGroup),
                            .cx_scwjm = (folder / "dbf").text()};
  for (auto _ : state) outprint(bench.engine, query);
  state.SetItemsProcessed(state.iterations() * state.range());
  delete_folder_tree(*bench.files, folder);
}

// The second set is in reverse order, and differs in one record of a hundred.
void comparison(benchmark::State& state) {
  Bench bench(state, state.range());
  Rows reversed = bench.table.all_rows();
  std::ranges::reverse(reversed);
  Table other = bench.table.pick(reversed);
  for (Row row = 0; row < other.row_count(); row += 100) other.set(row, "k", "x");
  const ComparedSetSettings set{.key = "N", .values = "K"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(comparison_report(bench.engine, {.sets = {set, set}}, {bench.table, other}, {}));
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}

BENCHMARK(file_per_group)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(comparison)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarn

BENCHMARK_MAIN();
