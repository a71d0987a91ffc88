// How the cost of record sets and formulas grows. The time per item should hardly depend on the size, and that of
// assigning one row not at all.

#include "engine/record_sets.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/core.h"
#include "core/host.h"
#include "engine/assignment.h"
#include "platform/files/file_system.h"
#include "platform/table/table_store.h"

namespace quarn {
namespace {

// Any message means that the benchmark has not measured what it says.
class FailingHost : public Host {
 public:
  explicit FailingHost(benchmark::State& state) : state_(state) {}

  void message(std::string_view, Icon, std::string_view) override {
    state_.SkipWithError("the engine reported a failure");
  }
  Answer ask(const Question& question) override { return question.default_answer; }
  void wait_message(std::string_view) override {}
  void show_log_text(std::string_view) override {}
  bool poll_escape() override { return false; }
  DateTime now() override { return {}; }
  bool open_with_desktop(const Path&) override { return false; }

 private:
  benchmark::State& state_;
};

// An engine with one table in memory, ~t, in which K has ten values and N is different in each record.
struct Bench {
  Bench(benchmark::State& state, Row rows) : host(state) {
    for (Row row = 0; row < rows; ++row) table.append({std::to_string(row % 10), row});
    TableStore& tables = core.context().tables;
    tables.write(tables.locate("~t"), table);
  }

  FailingHost host;
  Path folder = Path::from_native(std::filesystem::temp_directory_path());
  std::unique_ptr<FileSystem> files = make_disk_file_system(folder);
  Core core{*files, host, {.program = folder}};
  Engine engine{core.context()};
  Table table{{Field::text("k", 4), Field::number("n", 10)}};
};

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
