// The expression builder's real windows on a large context. A keystroke should cost about the same on a million records
// as on a thousand, and the list of a million distinct values should appear within twice the time of their sorting.

#include <benchmark/benchmark.h>

#include "core/tables/temp_names.h"
#include "engine/record_sets.h"
#include "support/journey/journey.h"
#include "ui/definitions/expression_builder.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr Row kManyRecords = 1'000'000;

Table distinct_keys_in_disorder(Row rows) {
  Table table({Field::text("k", 10), Field::number("n", 8)});
  for (Row row = 0; row < rows; ++row) table.append({std::to_string(row * 2654435761U), row});
  return table;
}

void open_condition_builder(Journey& journey, Row rows) {
  journey.start();
  journey.act(
      [&] { jljtj(journey.shell(), {.mode = BuilderMode::Condition, .source = distinct_keys_in_disorder(rows)}); });
}

void two_keystrokes(benchmark::State& state) {
  Journey journey;
  open_condition_builder(journey, state.range());
  journey.type("n");
  for (auto _ : state) {
    journey.type(">");
    journey.press("Backspace");
  }
  journey.abandon();
}

void engine_sort(benchmark::State& state) {
  Journey journey;
  journey.start();
  const std::string table = store_temp_table(journey.context(), distinct_keys_in_disorder(kManyRecords));
  for (auto _ : state)
    benchmark::DoNotOptimize(evaluate_record_set(journey.shell().engine, "<<%<<" + table + ">>,k>>"));
}

void value_list(benchmark::State& state) {
  Journey journey;
  open_condition_builder(journey, kManyRecords);
  for (auto _ : state) {
    journey.double_click(journey.find("List3"), {8, 8});
    state.PauseTiming();
    if (journey.find<ListBox>("List2").count() != kManyRecords) state.SkipWithError("values are missing");
    journey.click("NO");
    state.ResumeTiming();
  }
  journey.abandon();
}

BENCHMARK(two_keystrokes)->Arg(1'000)->Arg(kManyRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(engine_sort)->Unit(benchmark::kMillisecond);
BENCHMARK(value_list)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto application = quarn::make_offscreen_application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
