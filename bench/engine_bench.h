// What the benchmarks of the engine, and of what stands on it, work with.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/core.h"
#include "core/host.h"
#include "engine/engine.h"
#include "platform/files/file_system.h"
#include "platform/table/table_store.h"

namespace quarn {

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

}  // namespace quarn
