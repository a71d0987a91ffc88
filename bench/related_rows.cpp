// A master's row change with a child of 1,000,000 records, against one with 1,000 that shows as many rows; and the
// first use of the name codes and of a column's value list on 1,000,000 records, against the next. It fails when the
// large child costs more than twice the small one, or a second use more than a hundredth of the first.
#include "core/core.h"
#include "core/settings/settings.h"
#include "editor/input/cell_moves.h"
#include "editor/lists/name_source.h"
#include "editor/lists/value_choices.h"
#include "editor/open_documents.h"
#include "editor/relations/links.h"
#include "harness.h"
#include "payroll.h"

namespace quarn {
namespace {

constexpr Row kMasterRows = 10;
constexpr Row kShownRows = 100;
constexpr int kMoves = 1000;
constexpr std::size_t kUnitColumn = 2;

// Each key from 0 on has the same number of records.
Table keyed_table(Row keys, Row records_per_key) {
  Table table({Field::number("K", 8)});
  for (Row record = 0; record < keys * records_per_key; ++record) table.append({record % keys});
  return table;
}

double cost_of_moves(OpenDocuments& documents, Row child_records) {
  Document master(documents, keyed_table(kMasterRows, 1));
  Document child(documents, keyed_table(child_records / kShownRows, kShownRows));
  master.accessory.relationdbf = {{.own_key = "K", .related_key = "K"}};
  link_child(master, 0, child);
  if (child.view().row_count() != kShownRows) throw std::runtime_error("the child does not follow");
  return milliseconds([&] {
    for (int move = 0; move < kMoves; ++move) move_cell(master, {move % kMasterRows, 0});
  });
}

bool is_kept(const char* what, const std::function<void()>& use) {
  const auto start = std::chrono::steady_clock::now();
  use();
  const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
  return within_ratio(0.01, what, milliseconds(use), first.count());
}

bool run(FileSystem& files, const Path& folder) {
  SilentHost host;
  Core core(files, host, {folder, folder, folder});
  core.context().settings.jbxx_recordname = "NAME";
  Engine engine(core.context());
  OpenDocuments documents(engine);
  bool good = within_ratio(2, "follow a move", cost_of_moves(documents, 1'000'000), cost_of_moves(documents, 1'000));

  Document payroll(documents, make_payroll());
  good &= is_kept("name codes", [&] { payroll.attachment<NameSource>().xmdmdbfedit(); });
  return is_kept("value list", [&] { choices_for_cell(payroll, kUnitColumn); }) && good;
}

}  // namespace
}  // namespace quarn

int main() { return quarn::run_in_temporary_folder(quarn::run); }
