// What the benchmarks share that hold one time against another, and fail when their ratio is too high.
#pragma once

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>

#include "core/host.h"
#include "platform/files/file_operations.h"
#include "platform/text/gbk.h"

namespace quarn {

// Any message means that something other than the work was measured.
class SilentHost : public Host {
 public:
  void message(std::string_view text, Icon, std::string_view) override { throw std::runtime_error(to_utf8(text)); }
  Answer ask(const Question& question) override { throw std::runtime_error(to_utf8(question.text)); }
  void wait_message(std::string_view) override {}
  void show_log_text(std::string_view) override {}
  bool poll_escape() override { return false; }
  DateTime now() override { return DateTime(Date::from_parts(2024, 1, 1)); }
  bool open_with_desktop(const Path&) override { return false; }
};

// The best of several runs.
inline double milliseconds(const std::function<void()>& work) {
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

inline bool within_ratio(double limit, const char* what, double cost, double yardstick) {
  fmt::print("{:<14}{:9.2f} ms against {:9.2f} ms: {:.2f}\n", what, cost, yardstick, cost / yardstick);
  return cost <= limit * yardstick;
}

// Gives the program's exit status.
inline int run_in_temporary_folder(const std::function<bool(FileSystem& files, const Path& folder)>& run) {
  const Path folder =
      Path::from_native(std::filesystem::temp_directory_path() / fmt::format("quarn-bench-{}", std::random_device()()));
  const auto files = make_disk_file_system(folder);
  files->create_folders(folder);
  const bool good = run(*files, folder);
  delete_folder_tree(*files, folder);
  return good ? 0 : 1;
}

}  // namespace quarn
