// Packs and restores one member of 1 GB, and fails when that takes 50 MB of memory or changes a byte.
#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "core/core.h"
#include "core/host.h"
#include "core/pack/archive_restore.h"
#include "core/pack/archive_writer.h"
#include "platform/files/file_operations.h"

namespace quarn {
namespace {

// Writes a member whose blocks can be made again from their number alone, packs it, restores it
// and compares the result. run() drives these steps in a fixed order. write_member and is_intact
// share block_of, so the expected content never has to be held as a whole. That matters because
// the memory peak covers the whole process, the benchmark's own steps included.
constexpr std::size_t kBlockSize = 1 << 20;
constexpr int kBlocks = 1024;
constexpr long kMemoryLimitKb = 50 * 1024;

class SilentHost final : public Host {
 public:
  void message(std::string_view, Icon, std::string_view) override {}
  Answer ask(const Question& question) override { return question.default_answer; }
  void wait_message(std::string_view) override {}
  void show_log_text(std::string_view) override {}
  bool poll_escape() override { return false; }
  DateTime now() override { return DateTime::from_unix_time(std::time(nullptr)); }
  bool open_with_desktop(const Path&) override { return false; }
};

// Mostly blanks, as tables are.
std::string block_of(int number) {
  // The number is the seed, so the same number gives the same block when writing and when
  // checking.
  std::mt19937 random(number);
  std::string block(kBlockSize, ' ');
  // A number has at most 10 digits, and the last one starts 64 bytes before the end, so nothing is
  // written past the block.
  for (std::size_t at = 0; at < block.size(); at += 64) fmt::format_to(&block[at], "{}", random());
  return block;
}

void write_member(FileSystem& files, const Path& path) {
  const auto file = files.open_write(path, WriteMode::CreateNew);
  for (int number = 0; number < kBlocks; ++number) file->write(block_of(number));
  file->close();
}

bool is_intact(FileSystem& files, const Path& path) {
  const auto file = files.open_read(path);
  for (int number = 0; number < kBlocks; ++number) {
    if (file->read(kBlockSize) != block_of(number)) return false;
  }
  // A restored file that goes on after the last block is not intact either.
  return file->remaining() == 0;
}

double seconds_for(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool run(const Path& folder) {
  const auto files = make_disk_file_system(folder);
  files->create_folders(folder);
  SilentHost host;
  Core core(*files, host, {folder, folder, folder});
  const Path member = folder / "member";
  const Path archive = folder / "archive.hmxbkf";

  write_member(*files, member);
  const double packing = seconds_for([&] { packfztjjlj(core.context(), archive, {{member.text()}}); });
  // Without this, the check could read the file that was packed instead of the restored one.
  files->remove(member);
  const double restoring = seconds_for([&] { unpackfztjjlj(core.context(), archive, {}); });
  const bool intact = is_intact(*files, member);
  delete_folder_tree(*files, folder);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("packed in {:.1f} s, restored in {:.1f} s, peak memory {} MB, {}\n", packing, restoring,
             usage.ru_maxrss / 1024, intact ? "intact" : "CHANGED");
  // ru_maxrss is in kilobytes on Linux, so the limit it is held against is 50 * 1024 = 51,200.
  return intact && usage.ru_maxrss < kMemoryLimitKb;
}

}  // namespace
}  // namespace quarn

int main() {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("quarn-bench-{}", std::random_device()());
  return quarn::run(quarn::Path::from_native(folder)) ? 0 : 1;
}
