// The list and scanning routines on growing texts. Each should fit O(N), also when no bracket is ever closed.
#include <benchmark/benchmark.h>

#include "core/text/identifiers.h"
#include "core/text/lists.h"
#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "core/text/tabular_text.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

template <typename Routine>
void scan(benchmark::State& state, std::string_view piece, Routine routine) {
  // Converted and repeated before the timed loop, so that the routine alone is measured, on GBK
  // text.
  const std::string repeated = to_gbk(piece);
  std::string text;
  for (std::int64_t i = 0; i < state.range(); ++i) text += repeated;
  for (auto _ : state) benchmark::DoNotOptimize(routine(text));
  // N counts pieces, not bytes. "甲,b," is 5 bytes in GBK, so N = 1,000 means 5,000 bytes; the
  // constant factor leaves the order of growth as it is.
  state.SetComplexityN(state.range());
}

void growing(benchmark::internal::Benchmark* benchmark) {
  // The multiplier must be set before Range, which uses it at once: the sizes are 1,000, 10,000
  // and 100,000. Complexity without an argument picks the best fitting curve itself.
  benchmark->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity()->Unit(benchmark::kMillisecond);
}

using Text = std::string_view;

BENCHMARK_CAPTURE(scan, split, "f(甲,'b'),", [](Text text) { return strtodim(text); })->Apply(growing);
BENCHMARK_CAPTURE(scan, split_unclosed, "(<<[a,", [](Text text) { return strtodim(text); })->Apply(growing);
// The text is both operands, so comparing every entry with every other would show up as O(N²).
BENCHMARK_CAPTURE(scan, subtract, "甲,b,", [](Text text) { return zdmenus(text, text); })->Apply(growing);
BENCHMARK_CAPTURE(scan, mask, "<<甲>>+", [](Text text) { return mask_set_brackets(text); })->Apply(growing);
BENCHMARK_CAPTURE(scan, recno, "<<s>>.____记录号+", [](Text text) { return torecno(text); })->Apply(growing);
BENCHMARK_CAPTURE(scan, rename, "x+'x'+", [](Text text) { return replzdminss(text, "x", "y"); })->Apply(growing);
BENCHMARK_CAPTURE(scan, table, "甲,b\r\n", [](Text text) { return createlssjkfromstr(text); })->Apply(growing);

}  // namespace
}  // namespace quarn

BENCHMARK_MAIN();
