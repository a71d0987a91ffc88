// Fails when a deduction pass takes more than twice as long as joining the same tables, or when a script's loop takes
// longer for each run the more runs it has, or leaves tables behind.
#include "app/headless/runtime.h"
#include "core/settings/settings.h"
#include "engine/record_sets.h"
#include "harness.h"
#include "platform/table/table_store.h"
#include "scripts/deduction/deduct.h"
#include "scripts/script_runner.h"

namespace quarn {
namespace {

// Builds a payroll and a table of dues, then holds a deduction against a join of the two, and a
// long script loop against a short one. The tables go through the store of the runtime's context,
// where the engine finds them by name. write_tables and the settings therefore come before the
// timed work. The check for tables left in memory comes last, when the loops have run.
constexpr int kRecords = 1'000'000;
constexpr int kRecordsPerDue = 10;

// A script ends with a report.
class ScriptHost : public SilentHost {
 public:
  void message(std::string_view, Icon, std::string_view) override {}
};

void write_tables(TableStore& tables) {
  Table payroll({Field::text("ID", 8), Field::text("NAME", 20), Field::number("PAY", 10, 2),
                 Field::number("TAKEN", 10, 2), Field::number("NET", 10, 2)});
  Table dues({Field::text("ID", 8), Field::number("应处理额"_gbk, 18, 2)});
  for (std::int64_t row = 0; row < kRecords; ++row) {
    // 7919 shares no factor with 1,000,000, so each ID occurs once but in scattered order: row 1
    // gets 00007919 and row 127 gets 00005713. The 64-bit row keeps the product, up to almost 8
    // billion, from overflowing.
    const std::string id = fmt::format("{:08}", row * 7919 % kRecords);
    payroll.append({id, id, Decimal::from_units(row, 2)});
    if (row % kRecordsPerDue == 0) dues.append({fmt::format("{:08}", row), Decimal::from_units(row % 999, 2)});
  }
  tables.write(tables.locate("payroll"), payroll);
  tables.write(tables.locate("dues"), dues);
  tables.write(tables.locate("one"), dues.pick(rows_up_to(1)));
}

double loop_time(Engine& engine, int runs) {
  std::string items = "\\@";
  // Three runs give the list \@,0,1,2.
  for (int item = 0; item < runs; ++item) items += "," + std::to_string(item);
  const std::string script = "枚举开始("_gbk + items + ")\r*@: {{<<one>>.应处理额+@}}\r枚举结束"_gbk;
  return milliseconds([&] {
    // A script that stops early would look fast, so its time must not count.
    if (!mpr_doprogram(engine, script, "loop", RunExtent::ToEnd)) throw std::runtime_error("the script stopped");
  });
}

bool run(FileSystem& files, const Path& folder) {
  ScriptHost host;
  Runtime runtime(files, host, {folder, folder, folder});
  Engine& engine = runtime.engine();
  Context& context = runtime.context();
  // The statement below names no key column, so the settings have to hold it before the pass.
  context.settings.jbxx_key = "ID";
  context.settings.jbxx_dir = folder;
  write_tables(context.tables);

  const DeductionStatement pass{DeductionMode::Deduct, "payroll", "", "PAY(TAKEN)NET", "dues"};
  const double join = milliseconds([&] { jljtj(engine, "<<payroll>>*<<dues>>", "joined"); });
  bool good = within_ratio(2, "deduction", milliseconds([&] { deduct(engine, pass); }), join);
  // If 1,000 runs take 20 ms, 10,000 may take up to 1.5 * 200 = 300 ms.
  good &= within_ratio(1.5, "10,000 runs", loop_time(engine, 10'000), 10 * loop_time(engine, 1'000));
  return good && context.tables.memory_tables().empty();
}

}  // namespace
}  // namespace quarn

int main() { return quarn::run_in_temporary_folder(quarn::run); }
