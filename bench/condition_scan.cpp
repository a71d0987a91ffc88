// Reads a payroll of 1,000,000 records and tests a condition on each, against sqlite3 counting the same records. Both
// run as fresh processes. Fails when ours is the slower one, or takes more than 2.5 times the file's size in memory.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/files/file_operations.h"
#include "platform/files/process.h"
#include "platform/language/interpreter.h"
#include "platform/table/table_file.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Writes one random payroll both as a table file and as an SQLite database, then times a count
// over each. For our side the program starts itself again with the table file as argument, which
// leads main to scan(); the count and the peak memory come back as printed text. Both sides
// therefore pay for starting a process and opening the data. The parent process also times
// assign(), which is printed for information and has no part in the result.
constexpr Row kRecords = 1'000'000;
constexpr int kRepeats = 9;
constexpr double kMaxMemoryRatio = 2.5;
constexpr char kCondition[] = "工资>10000 and 津贴<500";
constexpr char kFormula[] = "工资*0.1+1";

Table make_payroll() {
  std::mt19937 random(1);
  Table table({Field::text("姓名"_gbk, 10), Field::text("编号"_gbk, 8), Field::text("部门"_gbk, 12),
               Field::number("工资"_gbk, 10, 2), Field::number("津贴"_gbk, 10, 2), Field::date("入职"_gbk)});
  for (Row row = 0; row < kRecords; ++row) {
    // Pay runs from 3,000.00 to 19,999.99 and the allowance from 0.00 to 999.99, so kCondition
    // matches about three records in ten.
    table.append({"张伟杰"_gbk, fmt::format("{:08}", row), "部门"_gbk + std::to_string(random() % 200),
                  Decimal::from_units(300'000 + random() % 1'700'000, 2), Decimal::from_units(random() % 100'000, 2),
                  Date::from_parts(1990, 1, 1).plus_days(random() % 9000)});
  }
  return table;
}

void copy_to_sqlite(const Table& table, const std::string& database) {
  const std::string csv = database + ".csv";
  std::ofstream out(csv);
  for (Row row = 0; row < table.row_count(); ++row) {
    for (std::size_t column = 0; column < table.column_count(); ++column) {
      // Values go out unquoted, which works because none of them holds a comma or a quote.
      out << (column > 0 ? "," : "") << to_utf8(trim(table.column(column).cell(row)));
    }
    out << '\n';
  }
  // sqlite3 reads the file as another process, so the buffered rows must be written out first.
  out.close();
  // The table is created before the import so that 工资 and 津贴 are compared as numbers; as text,
  // 9000.00 would be above 10000.
  run_program({{"sqlite3", database, "create table a(姓名 text, 编号 text, 部门 text, 工资 real, 津贴 real, 入职 text)",
                ".import --csv '" + csv + "' a"}});
}

template <typename Work>
double best_milliseconds(Work work) {
  std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
  for (int i = 0; i < kRepeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // The clock's difference has another duration type than best, so std::min needs the type
    // spelled out.
    best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
  }
  return best.count();
}

// VmHWM is the peak resident memory of the process in kilobytes, as Linux reports it.
std::size_t peak_memory() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  std::size_t kilobytes = 0;
  status >> kilobytes;
  return kilobytes * 1024;
}

// Prints the number of matching records and the peak memory.
void scan(const Path& file) {
  const Table table = TableFile(*make_disk_file_system(file.parent()), file).read();
  Interpreter interpreter;
  Scope scope;
  Cursor& cursor = scope.open("a", table);
  // Bound once, and then tested against whatever record the cursor is on.
  const BoundExpression condition = Expression(to_gbk(kCondition)).bind(interpreter, scope);
  Row count = 0;
  for (Row row = 0; row < table.row_count(); ++row) {
    cursor.move_to(row);
    count += condition.test();
  }
  // compare_with_sqlite parses these two numbers in this order.
  fmt::print("{} {}\n", count, peak_memory());
}

// The table is taken by value because the caller's is const and serves again in each repeat.
void assign(Table table) {
  Interpreter interpreter;
  Scope scope;
  Cursor& cursor = scope.open("a", table);
  const BoundExpression formula = Expression(to_gbk(kFormula)).bind(interpreter, scope);
  const std::size_t target = table.index_of("津贴"_gbk);
  for (Row row = 0; row < table.row_count(); ++row) {
    cursor.move_to(row);
    table.set_number(row, target, formula.number());
  }
}

bool compare_with_sqlite(const Path& folder) {
  const auto files = make_disk_file_system(folder);
  const Path file = folder / "a.dbf";
  const std::string database = (folder / "a.db").native();
  const Table table = make_payroll();
  TableFile(*files, file).write(table, TableVersion::Standard, std::nullopt);
  copy_to_sqlite(table, database);

  // /proc/self/exe leads to the running program, and a single argument makes main scan that file.
  const ProgramCall our_call{{std::filesystem::read_symlink("/proc/self/exe"), file.native()}};
  const ProgramCall their_call{{"sqlite3", database, fmt::format("select count(*) from a where {}", kCondition)}};
  Row our_count = 0;
  Row their_count = 0;
  double memory = 0;
  const double ours =
      best_milliseconds([&] { std::istringstream(run_program(our_call).output) >> our_count >> memory; });
  const double theirs = best_milliseconds([&] { std::istringstream(run_program(their_call).output) >> their_count; });
  const double memory_ratio = memory / std::filesystem::file_size(file.native());

  fmt::print("read and test: {:.0f} ms, {} records; sqlite3: {:.0f} ms, {} records; ratio {:.2f}\n", ours, our_count,
             theirs, their_count, ours / theirs);
  fmt::print("peak memory: {:.2f} times the file\n", memory_ratio);
  const double assigning = best_milliseconds([&] { assign(table); });
  fmt::print("assigning {}: {:.0f} ms, {:.2f} times sqlite3's count\n", kFormula, assigning, assigning / theirs);
  // Without the first test, two failed runs with a count of 0 each would agree.
  return our_count > 0 && our_count == their_count && ours <= theirs && memory_ratio < kMaxMemoryRatio;
}

}  // namespace
}  // namespace quarn

// With a table file as its argument, it is the process that is measured.
int main(int argc, char** argv) {
  if (argc == 2) {
    quarn::scan(quarn::Path::from_native(argv[1]));
    return 0;
  }
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("quarn-bench-{}", std::random_device()());
  std::filesystem::create_directory(folder);
  const bool met = quarn::compare_with_sqlite(quarn::Path::from_native(folder));
  std::filesystem::remove_all(folder);
  return met ? 0 : 1;
}
