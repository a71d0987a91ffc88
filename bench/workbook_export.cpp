// Writing 60,000 records into a new workbook, beside the spreadsheet program's own conversion of the same rows.
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/files/file_operations.h"
#include "platform/files/process.h"
#include "platform/spreadsheet/text_formats.h"
#include "platform/spreadsheet/workbook.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

Table payroll(Row count) {
  Table table({Field::text("姓名"_gbk, 12), Field::text("编号"_gbk, 8), Field::text("部门"_gbk, 12),
               Field::number("工资"_gbk, 10, 2), Field::number("津贴"_gbk, 10, 2), Field::date("入职"_gbk)});
  for (Row row = 0; row < count; ++row) {
    // Names and numbers are unique, while the 200 units and 9,000 dates repeat, so the workbook
    // gets both distinct and recurring texts.
    table.append({"职工"_gbk + std::to_string(row), fmt::format("{:08}", row), "部门"_gbk + std::to_string(row % 200),
                  Decimal::from_units(300'000 + row * 7, 2), Decimal::from_units(row, 2),
                  Date::from_parts(2000, 1, 1).plus_days(row % 9000)});
  }
  return table;
}

// Takes the shortest of three runs, because disturbances from outside only add time. The hour is
// just a start value above any expected run.
double best_seconds(const std::function<void()>& job) {
  std::chrono::duration<double> best = std::chrono::hours(1);
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    job();
    best = std::min<std::chrono::duration<double>>(best, std::chrono::steady_clock::now() - start);
  }
  return best.count();
}

bool compare(const Path& folder) {
  constexpr double kTarget = 0.1;
  const auto files = make_disk_file_system(folder);
  const Table table = payroll(60'000);
  // Written before either measurement, so the conversion starts from a finished file.
  write_file(*files, folder / "theirs.csv", to_utf8(csv_text(table)));

  const double ours = best_seconds(
      [&] { write_file(*files, folder / "ours.xls", workbook_bytes(Sheet(table, "a"), WorkbookFormat::Biff8)); });
  // Includes the start of soffice. A profile inside the folder keeps it apart from an instance the
  // user may have open. The first run has to create that profile, but the best of three need not
  // be that run.
  const double theirs = best_seconds([&] {
    run_program({.arguments = {"soffice", "-env:UserInstallation=file://" + (folder / "profile").native(), "--headless",
                               "--convert-to", "xls", "theirs.csv"},
                 .folder = folder});
  });
  fmt::print("quarn {:.3f} s, soffice {:.3f} s, ratio {:.3f}, target {}\n", ours, theirs, ours / theirs, kTarget);
  // The exit status is not looked at; the converted file is the proof that soffice did its work.
  // For example, 0.3 s against 4 s is a ratio of 0.075 and meets the target, while 0.5 s gives
  // 0.125 and misses it.
  return file_exists(*files, folder / "theirs.xls") && ours / theirs < kTarget;
}

}  // namespace
}  // namespace quarn

int main() {
  std::string folder = std::filesystem::temp_directory_path() / "quarn-bench-XXXXXX";
  // mkdtemp replaces the six X in place, so folder holds the real name from here on.
  if (!mkdtemp(folder.data())) return EXIT_FAILURE;
  const bool on_target = quarn::compare(quarn::Path::from_native(folder));
  std::filesystem::remove_all(folder);
  return on_target ? EXIT_SUCCESS : EXIT_FAILURE;
}
