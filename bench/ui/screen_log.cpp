// screendisp in the real main window. Writing should cost about the same into a full log, which must also be cut at
// its front, as into an empty one.

#include "core/screen_log.h"

#include <benchmark/benchmark.h>

#include "core/context.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "support/journey/journey.h"
#include "ui/core/screen_log_window.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kLinesInBurst = 100;

// Returns when the lines are on the screen.
void write_lines(Journey& journey, int count) {
  journey.act([&] {
    for (int line = 0; line < count; ++line) screendisp(journey.context(), "已处理一个数据表 0123456789"_gbk + kCrLf);
  });
}

void empty_log(benchmark::State& state) {
  Journey journey;
  journey.start();
  TextBox& box = journey.find<TextBox>("screeneditbox");
  for (auto _ : state) {
    state.PauseTiming();
    journey.act([&] { box.set_value({}); });
    state.ResumeTiming();
    write_lines(journey, kLinesInBurst);
  }
}

void full_log(benchmark::State& state) {
  Journey journey;
  journey.start();
  write_lines(journey, ScreenLogWindow::kCapacity / 10);
  for (auto _ : state) write_lines(journey, kLinesInBurst);
  if (journey.find<TextBox>("screeneditbox").toPlainText().size() != ScreenLogWindow::kCapacity) {
    state.SkipWithError("the log is not full");
  }
}

BENCHMARK(empty_log)->Unit(benchmark::kMillisecond);
BENCHMARK(full_log)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto application = quarn::make_offscreen_application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
