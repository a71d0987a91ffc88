// How the cost of record sets and formulas grows. The time per item should hardly depend on the size, and that of
// assigning one row not at all.

#include "engine/record_sets.h"

#include "engine/assignment.h"
#include "engine_bench.h"

namespace quarn {
namespace {

void record_set(benchmark::State& state, const char* expression) {
  Bench bench(state, state.range());
  for (auto _ : state) benchmark::DoNotOptimize(evaluate_record_set(bench.engine, expression));
  state.SetItemsProcessed(state.iterations() * state.range());
}

void chain_of_appends(benchmark::State& state) {
  Bench bench(state, 5'000);
  std::string chain = "<<~t>>";
  for (int operand = 1; operand < state.range(); ++operand) chain += "+<<~t>>";
  for (auto _ : state) benchmark::DoNotOptimize(evaluate_record_set(bench.engine, chain));
  state.SetItemsProcessed(state.iterations() * state.range());
}

void assign_one_row(benchmark::State& state) {
  Bench bench(state, state.range());
  const Assignment assignment{.formulas = "n=val(k)*2", .rows = Rows{7}};
  for (auto _ : state) benchmark::DoNotOptimize(assign_formulas(bench.engine, bench.table, assignment));
}

BENCHMARK_CAPTURE(record_set, item_lists, "<<$<<~t>>,k,n>>")->Arg(10'000)->Arg(1'000'000);
BENCHMARK_CAPTURE(record_set, sort_by_expression, "<<%<<~t>>,k[/D],-n>>")->Arg(10'000)->Arg(1'000'000);
BENCHMARK_CAPTURE(record_set, template_string, "<<~t>>(\"{{k}}-{{n}}\"='7-7')")->Arg(10'000)->Arg(1'000'000);
BENCHMARK(chain_of_appends)->Arg(20)->Arg(200);
BENCHMARK(assign_one_row)->Arg(10'000)->Arg(1'000'000);

}  // namespace
}  // namespace quarn

BENCHMARK_MAIN();
